/*
 * Hands each object a slot together with the generation that slot has at that moment. Refs compare
 * the pair, so raising the slot's generation makes them read as null.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>

namespace cobalt
{
Referable::Referable()
{
    if (s_FreeSlots.empty())
    {
        s_FreeSlots.push_back(static_cast<uint32_t>(s_Generations.size()));
        s_Generations.push_back(0);
    }
    m_Slot = s_FreeSlots.back();
    s_FreeSlots.pop_back();
    m_Generation = s_Generations[m_Slot];
}

Referable::~Referable()
{
    Invalidate();
    s_FreeSlots.push_back(m_Slot);
}

void Referable::Invalidate()
{
    // Set from the object's own generation rather than incremented, so the destructor's call after
    // an earlier Invalidate changes nothing.
    s_Generations[m_Slot] = m_Generation + 1;
}

void Referable::ThrowNullReference(const char* function)
{
    // The compiler's name of the function ends in "T = Type]".
    const std::string_view signature = function;
    const size_t start = signature.rfind("= ") + 2;
    // For a name ending in "[T = Node]", `start` lands on the N and the closing bracket is cut
    // off.
    throw std::runtime_error("null reference to " + std::string(signature.substr(start, signature.size() - start - 1)));
}
} // namespace cobalt
