/*
 * Small components that each push one value into a widget or renderer: localized pictures on
 * request, the device id at start, the frame rate on every update.
 */
#include "core/SmallDisplays.h"

#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace cobalt
{
void LanguageSprite::UpdateSprite()
{
    m_Target->SetSprite(m_Sprite.Current());
}

void LanguageUISprite::UpdateSprite()
{
    m_Target->SetSprite(m_Sprite.Current());
}

void DeviceID::Start()
{
    m_IDLabel->SetText(Application::Current().platform.deviceId);
}

void FPSSHOW::Update()
{
    // A smoothed frame time of 0.02 seconds shows as 50 FPS.
    m_Text->SetText(Format(display, 1 / Time::SmoothDelta()));
}
} // namespace cobalt
