// The counters and clocks of the HUD.

#include "battle/hud/StageWindow.h"

#include "battle/base/MyCharManager.h"
#include "battle/hud/HudTiming.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/StageManager.h"
#include "core/CommonFuctions.h"
#include "core/Composed.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace cobalt
{
namespace
{
constexpr float kClockRefreshSeconds = 0.25f;
constexpr float kPowerRefreshSeconds = 2;
constexpr float kEnergyRefreshSeconds = 0.1f;
constexpr float kUnitsAMetre = 100;
} // namespace

// The seconds are the whole limit, not what is left: UpdateUI subtracts the stage's play time from
// them. UpdateUI also divides by them, so a bar that is shown needs a limit above zero.
void StageWindow::ShowLeftTimeBar(bool show, float seconds)
{
    m_isTimeBarShow = show;
    m_LeftTimeValue = seconds;
    // The parent is switched rather than the bar itself, so whatever else hangs under that parent
    // comes and goes with it.
    m_LeftTimeBar->GetNode().Parent()->SetActive(show);
    if (show)
        m_LeftTimeObjRoot->SetActive(false);
}

void StageWindow::ShowPlayTimeBar(bool show)
{
    m_isPlayTimeBarShow = show;
    m_PlayTimeLabel->SetActive(show);
}

void StageWindow::UpdateLeftMonsterCntLabel()
{
    const EnemyManager& enemies = *Main::m_EnemyManager;
    m_LeftMonsterCntLabel->SetText(Format("{0} / {1}", enemies.m_CurMonCnt, enemies.m_MaxMonCnt));
}

void StageWindow::UpdateTotalDamageLabel()
{
    const int64_t total = Main::m_StageManager->m_TotalAttackPoint;
    m_TotalDamageLabel->SetActive(total != 0);
    m_TotalDamageLabel->SetText(Format("{0:N0}", total));
}

void StageWindow::UpdateATKBuffLabel()
{
    const MyCharManager& base = *Main::m_MyCharManager;
    ShowMessage(*m_FieldATKBuffLabel, Msg::FieldAttackBoost, base.m_StageATKPotion);
    ShowMessage(*m_ATKBuffLabel, Msg::PotionAttackBoost, base.m_AtKPotionValue);
    // This boost is kept as a share and is shown in percent, so 0.25 reads as 25. The two above
    // are passed on as they stand.
    ShowMessage(*m_VizFieldATKBuffLabel, Msg::AreaAttackBoost, base.m_FieldATKPercent * 100);
}

void StageWindow::UpdateUnitSpawnCntUI()
{
    const StageManager& stage = *Main::m_StageManager;
    for (int kind = 0; kind < kUnitKinds; ++kind)
    {
        std::string text = Format("{0}/{1}", stage.m_UnitSpawnCnt[kind], stage.m_UnitMaxSpawnCnt[kind]);
        // Heroes are counted apart from the spawned units and are named only when there are some.
        // With 3 of 5 spawned and 2 heroes the text is "3/5[4DFF00]+2[-]".
        if (stage.m_iHeroUnitCnt[kind] > 0)
            text += Format("[4DFF00]+{0}[-]", stage.m_iHeroUnitCnt[kind]);
        m_UnitSpawnCntLabel[kind]->SetText(text);
    }
}

void StageWindow::UpdateUnitStatUI()
{
    const StageManager& stage = *Main::m_StageManager;
    for (int kind = 0; kind < kUnitKinds; ++kind)
        ShowMessage(*m_UnitStatLabel[kind], Msg::AttackAndHP,
                    CommonFuctions::GetMoneyStringDamage(stage.GetUnitATK(kind)),
                    CommonFuctions::GetMoneyStringDamage(stage.GetUnitHP(kind)));
}

void StageWindow::UpdateUI()
{
    if (!RefreshIsDue(m_UIUpdateTime, kClockRefreshSeconds))
        return;
    const StageManager& stage = *Main::m_StageManager;
    const float travelled = std::abs(stage.m_BattleCamera->GetNode().WorldPosition().x);
    // The cast drops the fraction, so 1299 units from the origin, to either side, read as 12
    // metres.
    m_MeterLabel->SetText(MessageText(Msg::Metres, int64_t(travelled / kUnitsAMetre)));
    if (m_isTimeBarShow)
    {
        // With a limit of 60 and a play time of 45, 15 seconds are left and the bar stands at
        // 0.25. The lower bound keeps both at zero once the play time passes the limit.
        const float left = std::max(m_LeftTimeValue - stage.m_PlayTime, 0.f);
        m_LeftTimeBar->SetValue(left / m_LeftTimeValue);
        m_LeftTimeLabel->SetText(Format("{0:F1}", left));
    }
    UpdatePlayTimeLabel();
}

void StageWindow::UpdatePlayTimeLabel()
{
    // Rounding to whole milliseconds comes before the split, so that the parts carry into each
    // other: 59.9996 seconds become 60000 and read 1:00.000, never 0:60.000.
    const int64_t milliseconds = std::llround(Main::m_StageManager->m_PlayTime * 1000.0);
    m_PlayTimeLabel->SetText(
        Format("{0}:{1:00}.{2:000}", milliseconds / 60000, milliseconds / 1000 % 60, milliseconds % 1000));
}

void StageWindow::UpdateBP()
{
    if (!RefreshIsDue(UpdateBPTime, kPowerRefreshSeconds))
        return;
    MyCharManager& base = *Main::m_MyCharManager;
    // CalculateBP has to come first, as the label reads the result from m_CalcuateBP. The whole
    // calculation is behind the two-second check, not just the text.
    base.CalculateBP();
    ShowMessage(*m_BPLabel, Msg::BattlePower, CommonFuctions::GetMoneyStringDamage(base.m_CalcuateBP));
}

void StageWindow::UpdateElementPoint()
{
    MyCharManager& base = *Main::m_MyCharManager;
    base.CalculateElement();
    ShowMessage(*m_ElementPointLabel, Msg::ElementBoost, base.m_CalcuateElementPoint);
}

void StageWindow::UpdateHomeEnegyBar()
{
    if (!RefreshIsDue(m_HomeEnergyUpdateTime, kEnergyRefreshSeconds))
        return;
    // The full mark belongs to the current home level, so the same energy can fill a different
    // share after a level change. The row is used without a check, so the level must have one in
    // the table.
    m_HomeEnergyBar->SetValue(User().m_HomeEnergy / Tables().Find_HOM_Table(User().m_HomeLevel)->m_iMaxEnergy);
    m_HomeEnergyLabel->SetText(Format("{0:N0}", User().m_HomeEnergy));
}
} // namespace cobalt
