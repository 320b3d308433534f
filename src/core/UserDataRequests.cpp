// The requests of UserData: the save form and the floor's rank.

#include "battle/hud/StageWindow.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/rewards/DayMissionRewardWindow.h"
#include "economy/rewards/DayRewardWindow.h"
#include "economy/rewards/FloorRewardWindow.h"
#include "economy/rewards/RewardWindow.h"
#include "engine/platform/Log.h"
#include "progression/cards/CardWindow.h"
#include "server/PHPServerLayer.h"
#include "server/PHPServerLayerSubServer.h"
#include "ui/account/AccountWindows.h"

namespace cobalt
{
// Starts the save and returns at once; the caller cannot tell from it whether the save succeeded.
void UserData::SaveUserData()
{
    // After a reset nothing more is sent, so the old progress still in memory does not go back to
    // the server.
    if (Main::m_AccountResetWindow->m_Reset)
        return;
    // Until the login has ended and the tables are loaded, the fields and rows may hold start
    // values, and a save would write those over the player's progress.
    if (!m_isLoginEnd || !Tables().m_LoadTable)
        return;

    StartTask(Counted(REQ_saveuserdata(), m_SaveToken));
    // A second save goes to the sub server, unless the main layer is already using it.
    if (!Main::m_PHPServerLayer->m_CurUseSubServer)
        StartTask(Counted(Main::m_PHPServerLayerSubServer->REQ_saveuserdata(), m_SaveToken));
}

// Both parameters are taken by value because the coroutine outlives the call that started it. Each
// running save holds one share of the token, so its use count shows how many are under way.
Task UserData::Counted(Task save, std::shared_ptr<int> token)
{
    // A local is destroyed when the body ends, a parameter only with the coroutine's frame. The
    // move lets the share go as soon as the save is over, also when it ends by an exception.
    const std::shared_ptr<int> held = std::move(token);
    co_await std::move(save);
    Log::Line("savedata");
}

// Takes a snapshot at the moment of the call: the first keys, then those of Lasting in table
// order. Several values come from windows and their toggles, so these must exist by then.
TextDictionary UserData::SavedProgress() const
{
    // clang-format off
    TextDictionary progress{
        {"Jewel", FormText(m_Jewel->m_Value)},
        {"SelectedSkillDeckIndex", FormText(m_SelectedSkillDeckIndex)},
        {"SkillDeckState", CreateSkillDeckState()},
        {"SelectedLanguageIndex", FormText(m_SelectedLanguageIndex)},
        {"CurStageIndex", FormText(m_CurStageIndex)},
        {"MaxStageIndex", FormText(m_MaxClearStageIndex)},
        {"RevivalCnt", FormText(m_RevivalCnt)},
        {"SkillCurLevelState", CreateSkillCurLevelState()},
        {"InvenItemCntState", CreateInvenItemCntState()},
        {"CardLevelState", CreateCardLevelState()},
        {"CardBuyCnt", FormText(m_CardBuyCnt)},
        {"TurretLevel", FormText(m_TurretLevel)},
        {"PlayTime", FormText(m_PlayTime)},
        {"ShowStageClearAdsCnt", FormText(m_ShowStageClearAdsCnt)},
        {"AddonIndex", CreateAddonState()},
        {"AddonCurCntState", CreateAddonCurCntState()},
        {"UnitAutoToggleState", Main::m_StageWindow->CreateUnitMakeAutoToggleState()},
        {"RandomSkillAutoToggleState", FormText(Main::m_StageWindow->m_AutoUseRandomSkillToggle->IsOn())},
        {"CardWindowAutoPass", FormText(Main::m_CardWindow->m_AutoPassToggle->IsOn())},
        {"ResultWindowAutoPass", FormText(Main::m_RewardWindow->m_AutoPassToggle->IsOn())},
        {"DayRewardGetState", FormText(Main::m_DayRewardWindow->m_CurRewardGetCnt)},
        {"LastDayRewardGetDay", FormText(Main::m_DayRewardWindow->m_LastDayRewardGetDay)},
        {"FloorRewardGetFloor", FormText(Main::m_FloorRewardWindow->m_LastGetFloorIndex)},
        {"DayMissionCurState", Main::m_DayMissionRewardWindow->CreateCurState()},
        {"DayMissionGetState", Main::m_DayMissionRewardWindow->CreateGetState()},
        {"AdsHPrecvCnt", FormText(AdsHPrecvCnt)},
        {"MGD", FormText(m_MGD)},
        {"DMC", FormText(m_DMC)},
        {"AdsShowTime", FormText(m_AdsShowTime)},
        {"LeftX2SpeedTime", FormText(m_fSppedAdsTime)},
        {"UseSpeedAdsCnt", FormText(m_UseSpeedAdsCnt)},
    };
    // clang-format on
    for (const LastingKey& lasting : Lasting())
        progress.emplace_back(lasting.key, lasting.write());
    return progress;
}

Task UserData::REQ_saveuserdata()
{
    return Main::m_PHPServerLayer->Request("saveuserdata", [this] {
        // Raised before SavedProgress runs, so the form carries its own new number: after 41, the
        // next form says 42. It rises when the form is built, whatever the server answers.
        ++m_SaveNumber;
        return Joined({{"UserID", m_ID}, {"UserNickName", m_NickName}}, SavedProgress());
    });
}

std::string UserData::RES_saveuserdata(const std::string& code, const std::string&)
{
    // The result is not needed here, as the code goes back to the caller either way and no state
    // depends on it.
    Succeeded(code);
    return code;
}

void UserData::GetStageRank()
{
    StartTask(REQ_getstagerank());
}

Task UserData::REQ_getstagerank()
{
    // The floor is read when the form is built, not when the rank was asked for. It is the value
    // that the save sends as MaxStageIndex.
    return Main::m_PHPServerLayer->Request("getstagerank", [this] {
        return TextDictionary{{"UserID", m_ID}, {"MaxStageIndex", FormText(m_MaxClearStageIndex)}};
    });
}

std::string UserData::RES_getstagerank(const std::string& code, const std::string& payload)
{
    // On failure the last known rank stays in place and on display.
    if (!Succeeded(code))
        return code;
    // A reply without records changes nothing; with several, the last one's rank remains.
    for (const ReplyRecord& record : RecordsOf(payload))
    {
        m_StageRank = record.Int(1);
        Main::m_StageWindow->UpdateStageName();
    }
    return code;
}
} // namespace cobalt
