#pragma once

#include "core/Language.h"
#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class Sprite;
class SpriteRenderer;

/// Swaps a picture with text in it for that of the player's language, when asked to.
class LanguageSprite final : public Component
{
public:
    void UpdateSprite();

    Ref<SpriteRenderer> m_Target;
    LocalizedText m_Sprite;
};

/// The same for a sprite widget.
class LanguageUISprite final : public Component
{
public:
    void UpdateSprite();

    Ref<Sprite> m_Target;
    LocalizedText m_Sprite;
};

/// Shows the device's identifier.
class DeviceID final : public Component
{
public:
    Ref<Label> m_IDLabel;

private:
    void Start() override;
};

/// Shows the frame rate.
class FPSSHOW final : public Component
{
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr std::string_view display = "{0:N0} FPS";

    Ref<Label> m_Text;

private:
    void Update() override;
};
} // namespace cobalt
