#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace cobalt
{
/// The base of whatever a Ref can point at. It holds a slot whose generation changes when it is destroyed.
class Referable
{
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// The memory of a destroyed object lasts to the frame's end, so code that is running on it can finish.
    bool IsDestroyed() const { return s_Generations[m_Slot] != m_Generation; }

protected:
    /// Makes every Ref to this object read as null.
    void Invalidate();

private:
    template <class>
    friend class Ref;

    [[noreturn]] static void ThrowNullReference(const char* function);

    static inline std::vector<uint32_t> s_Generations;
    static inline std::vector<uint32_t> s_FreeSlots;

    uint32_t m_Slot;
    uint32_t m_Generation;
};

/// A reference to a node or a component that reads as null once its target is destroyed. Following a null one throws.
/// T may be incomplete wherever the Ref is only held, tested or copied.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : m_Target(target)
    {
        if (const Referable* object = target)
        {
            m_Slot = object->m_Slot;
            m_Generation = object->m_Generation;
        }
    }

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Target && Referable::s_Generations[m_Slot] == m_Generation ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        T* target = Get();
        if (!target)
            Referable::ThrowNullReference(__PRETTY_FUNCTION__);
        return target;
    }

private:
    T* m_Target = nullptr;
    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
};
} // namespace cobalt
