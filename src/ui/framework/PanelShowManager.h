#pragma once

// The four ways in which a window's panel comes and goes. Show activates the panel at once; Hide moves it out and
// deactivates it a moment later, unless a Show comes first.

#include "engine/scene/Component.h"

namespace cobalt
{
class Panel;

/// Slides up from below the screen, whatever the time scale.
class PanelShowManager final : public Component
{
public:
    void Show();
    void Hide();

    /// The home height, taken at the first Show.
    float m_fOffsetY = 0;
    bool isInit = false;
};

/// Drops from above the screen, in scaled time.
class PanelShowManager_Up final : public Component
{
public:
    void Show();
    void Hide();

    float m_fOffsetY = 0;
    bool isInit = false;
};

/// Slides in from a side over a backdrop, in scaled time.
class PanelShowManager_Side final : public Component
{
public:
    void Show();
    void Hide();

    float m_fOffsetX = 0;
    Ref<Panel> m_BlackBGPanel;
    bool isInit = false;
    bool m_isLeftShow = false;

private:
    float OffScreenX() const;
};

/// Pops in from a larger size over a backdrop, in scaled time.
class PanelShowManager_Scale final : public Component
{
public:
    void Show();
    void Hide();

    Ref<Panel> m_BlackBGPanel;
};
} // namespace cobalt
