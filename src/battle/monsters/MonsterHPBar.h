#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class MonsterCharManager;
class ProgressBar;
class Sprite;

/// The HUD's bar for the base's target: its level and name, its element, and its HP with a trail that lags behind.
class MonsterHPBar final : public Component
{
public:
    void Init(MonsterCharManager* _Target);
    void Reset();

    Ref<MonsterCharManager> m_Target;
    Ref<Label> m_MonsterNameLabel;
    Ref<Label> m_LeftHPLabel;
    Ref<Label> m_LeftHPBarCntLabel;
    Ref<ProgressBar> m_FrontHPBar;
    Ref<ProgressBar> m_FrontHPBarLerp;
    float m_fLerpHPValue = 0;
    Ref<Sprite> m_ElementSprite;
    float m_fUpdateHpBarTime = kRefreshInterval;

private:
    static constexpr float kRefreshInterval = 0.25f;

    void Update() override;
    void UpdateHPBar();
};
} // namespace cobalt
