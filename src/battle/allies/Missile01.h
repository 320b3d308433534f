#pragma once

#include "engine/scene/Node.h"

namespace cobalt
{
/// A shell that a unit lobs. It bursts where its target stood when it was fired.
class Missile01 final : public Component
{
public:
    void SetData(double _ATK, Vec2 _StartPos, Vec2 _vTargetPos, bool _isHero);

    bool m_Enable = false;
    double m_CurATK = 10;
    Vec2 m_vTargetPos{0};
    Vec2 m_vLastPos{0};
    Vec2 m_StartPos{0};
    Vec2 m_vDir{0};
    Vec2 m_vDirMove{0}; ///< The point of the ground beneath it.
    Vec2 m_vUpMove{0};  ///< How far it is above that.
    float m_fTargetDistance = 0;
    float m_fCurPos = 0;
    float m_fMoveSpeed = 0; ///< Units a second.
    Ref<Node> m_HitEffect;
    Ref<Node> m_NormalObj;
    Ref<Node> m_HeroObj;

private:
    void Update() override;
    void Burst();
};
} // namespace cobalt
