#pragma once

#include <array>
#include <string>

namespace cobalt
{
/// The language indices, which are also the order of the text columns in the tables.
namespace Language
{
enum : int
{
    Korean,
    English,
    Japanese,
    SimplifiedChinese,
    TraditionalChinese,
    Spanish,
    Count
};
} // namespace Language

/// The player's language index; English while no game is running.
int CurrentLanguage();

/// One value for each language.
template <class Value>
struct Localized
{
    const Value& operator[](int language) const { return m_Values.at(language); }
    Value& operator[](int language) { return m_Values.at(language); }

    /// The value in the player's language.
    const Value& Current() const { return (*this)[CurrentLanguage()]; }

    std::array<Value, Language::Count> m_Values;
};

using LocalizedText = Localized<std::string>;
} // namespace cobalt
