#pragma once

#include "engine/platform/Format.h"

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

/// How a language writes numbers: Spain's Spanish groups with a point from five digits on, writes its decimals
/// after a comma and sets a percent sign apart by a no-break space; the other five group with a comma and write a
/// point.
NumberMarks NumberMarksOf(int language);

/// The marks of the player's language, for `SetNumberMarksSource`.
NumberMarks PlayerNumberMarks();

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
