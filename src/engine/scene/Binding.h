#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace cobalt
{
/// A component's handler together with its name, "Class.Handler", by which tools find the control that calls it.
/// Calling one that is empty, or whose target is gone, does nothing.
class Binding
{
public:
    Binding() = default;
    Binding(std::string name, std::function<void()> call) : m_Name(std::move(name)), m_Call(std::move(call)) {}

    template <class T, class Handler, class... Arguments>
    static Binding To(T& target, Handler handler, std::string_view qualifiedName, Arguments... arguments)
    {
        return {Dotted(qualifiedName), [target = Ref<T>(target), handler, arguments...] {
                    if (target)
                        std::invoke(handler, *target, arguments...);
                }};
    }

    /// "Class::Member" as "Class.Member".
    static std::string Dotted(std::string_view qualifiedName)
    {
        std::string name(qualifiedName);
        return name.replace(name.rfind("::"), 2, ".");
    }

    const std::string& Name() const { return m_Name; }
    explicit operator bool() const { return static_cast<bool>(m_Call); }

    void operator()() const
    {
        if (m_Call)
            m_Call();
    }

private:
    std::string m_Name;
    std::function<void()> m_Call;
};
} // namespace cobalt

/// `BIND(window, TurretWindow::ClickUpgradeBtn)`. Further arguments are passed to the handler.
#define BIND(target, handler, ...) ::cobalt::Binding::To(target, &handler, #handler __VA_OPT__(, ) __VA_ARGS__)

/// `NAME_OF(StageWindow::m_BossAutoToggleBtn)`: the name for a control that has no handler, checked by the compiler.
#define NAME_OF(field) (static_cast<void>(&field), ::cobalt::Binding::Dotted(#field))
