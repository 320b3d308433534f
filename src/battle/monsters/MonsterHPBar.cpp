#include "battle/monsters/MonsterHPBar.h"

#include "battle/effects/Countdown.h"
#include "battle/hud/StageWindow.h"
#include "battle/monsters/MonsterCharManager.h"
#include "battle/monsters/MonsterLevel.h"
#include "battle/stage/StageManager.h"
#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/tables/BattleTables.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

namespace cobalt
{
namespace
{
/// The share of the gap that the trail closes at each refresh.
constexpr float kTrailShare = 0.25f;

/// The message of the name line; none for the kinds that leave it as it is.
int NameFormat(StageType type)
{
    switch (type)
    {
    case StageType::Normal_Boss:
        return Msg::BossNameLine;
    case StageType::Normal:
    case StageType::RubyDungeon:
    case StageType::InfinityDungeon:
    case StageType::DefenceTower:
    case StageType::SpecialBoss:
    case StageType::DPSDungeon:
        return Msg::MonsterNameLine;
    default:
        return 0;
    }
}
} // namespace

void MonsterHPBar::Init(MonsterCharManager* _Target)
{
    m_Target = _Target;
    const MonsterTable& row = *m_Target->m_pMon;
    if (const int format = NameFormat(Main::m_StageManager->m_StageType))
        m_MonsterNameLabel->Compose([format, level = CurrentMonsterLevel(), name = row.m_MonsterName] {
            return Format(ErrorList::GetErrorText(format), level, name.Current());
        });

    // A bar that was hidden must not come up with the HP of its last monster.
    if (!GetNode().IsActive())
        m_fUpdateHpBarTime = -1;
    UpdateHPBar();
    SetActive(true);
    m_ElementSprite->SetSprite(row.m_ElementType != 0 ? "rune_dark" : "rune_light");
}

void MonsterHPBar::Reset()
{
    for (Label* label : {m_MonsterNameLabel, m_LeftHPLabel, m_LeftHPBarCntLabel})
        label->SetText("");
    m_FrontHPBar->SetValue(1);
    SetActive(false);
}

void MonsterHPBar::Update()
{
    if (Main::m_StageWindow->m_isVisible)
        UpdateHPBar();
}

void MonsterHPBar::UpdateHPBar()
{
    if (!IsDue(m_fUpdateHpBarTime, kRefreshInterval) || !m_Target)
        return;

    const EnemyStat& stat = *m_Target->m_Stat;
    m_LeftHPLabel->SetText(CommonFuctions::GetMoneyStringDamage(stat.m_CurHP));
    m_FrontHPBar->SetValue(stat.m_CurHP / stat.m_MaxHP);

    const float share = m_FrontHPBar->Value();
    m_fLerpHPValue = std::max(m_fLerpHPValue, share);
    m_fLerpHPValue += (share - m_fLerpHPValue) * kTrailShare;
    m_FrontHPBarLerp->SetValue(m_fLerpHPValue);
}
} // namespace cobalt
