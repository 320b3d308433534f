#pragma once

#include "engine/scene/Binding.h"
#include "engine/scene/Node.h"

namespace cobalt
{
/// A box around its node that takes the pointer when it is the topmost one there. A bare Control only keeps taps from
/// what lies beneath it. Points are in screen units.
class Control : public Component
{
public:
    explicit Control(Vec2 size) : m_Size(size) { SetRole(Role::Control); }

    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }

    /// How tools know it: the name given to it, or else that of its handler. Tools pass over a control with none.
    std::string Name() const { return m_Name.empty() ? HandlerName() : m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

protected:
    friend class Input;

    virtual std::string HandlerName() const { return {}; }

    /// Every press is followed by a release, also when the control is hidden or a scroll view takes the pointer.
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(Vec2 /*movement*/) {}

    /// Whether a drag that starts here stays here, and does not scroll the view around it.
    virtual bool KeepsDrags() const { return false; }

private:
    Vec2 m_Size;
    std::string m_Name;
};
} // namespace cobalt
