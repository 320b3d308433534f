// What a player owns and has earned comes back whole after the game is killed and started again.

#include "backend/Database.h"
#include "battle/field/Mine.h"
#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/PlayerTypes.h"
#include "economy/rewards/FloorRewardWindow.h"
#include "economy/rewards/ReInWindow.h"
#include "economy/shops/ShopWindows.h"
#include "game/TestGame.h"
#include "progression/characters/MyCharWindow.h"

namespace cobalt
{
namespace
{
/// A growth and the key of the save form that must carry it.
struct Growth
{
    // Must match the form's key exactly: a misspelt one reads as "(missing)" both before and after
    // the raise, and so fails as not raised.
    const char* key;
    // Changes live game state, windows included, so a game must be running when it is called. The
    // value set must differ from a new player's. Some values exceed 32 bits, such as 5,000,000,000
    // kills against a limit of 4,294,967,295, so a narrowed field would come back changed.
    void (*raise)();
};

// clang-format off
constexpr Growth kGrowths[] = {
    {"Gold", [] { User().m_Gold->SetValue(1.5e12); }},
    {"Stone", [] { User().m_Stone->SetValue(42); }},
    {"Silver", [] { User().m_Silver->SetValue(4300.5); }},
    {"Ticket", [] { User().m_Ticket->SetValue(44); }},
    {"SummonTicketCntState", [] { User().SummonTickets(SummonType::Rune) = 7; }},
    {"DungeonTicketCntState", [] { User().m_DungeonTicket[Ticket::PvP] = 4; }},
    {"CharCurLevelState", [] { Tables().m_CHT[6]->m_CurLevel = 25; }},
    {"CurCharCardCntState", [] { Tables().m_CHT[6]->m_HaveCardCnt = 3; }},
    {"CharDeckState", [] { User().m_CharDeckList[11] = 6; }},
    {"SelectedCharDeckIndex", [] { User().m_SelectedCharDeckIndex = 2; }},
    {"CharDeckLockState", [] { Main::m_MyCharWindow->m_CharDeckSlot[3]->m_isLock = false; }},
    {"RuneDeckState", [] { Tables().m_CHT[6]->m_RuneList[7] = 2; }},
    {"RuneCurCntState", [] { Tables().m_RNT[1]->m_HaveCnt = 5; }},
    {"SpecialWeaponDeckState", [] { Tables().m_CHT[6]->m_SpecialWeaponList[1] = 3; }},
    {"SpecialWeaponCurCntState", [] { Tables().m_SWT[0]->m_HaveCnt = 2; }},
    {"HeroStatAddLvState", [] { Tables().m_CHT[6]->m_ORiStatAddLv[13] = 4; }},
    {"VizAddLvState", [] { User().m_CurVizAddLv[2] = 9; }},
    {"SelectedCharIndex", [] { User().m_SelectedCharIndex = 2; }},
    {"WeaponCurLevelState", [] { Tables().m_WPT[1]->m_CurLevel = 4; }},
    {"CurWeaponCardCntState", [] { Tables().m_WPT[1]->m_HaveCardCnt = 2; }},
    {"SelectedWeaponIndex", [] { User().m_SelectedWeaponIndex = 1; }},
    {"EquipCurLevelState", [] { Tables().m_EQP[1]->m_CurLevel = 3; }},
    {"CurEquipCardCntState", [] { Tables().m_EQP[1]->m_HaveCardCnt = 6; }},
    {"SelectedEquipIndex", [] { User().m_SelectedEquipIndex = 1; }},
    {"WeaponInvenState", [] { User().CreateWeapon(1); User().m_WeaponInven.back().m_iCurExp = 9'000'000'000; }},
    {"LastMakeWeaponID", [] { User().m_LastMakeWeaponID += 3; }},
    {"SkillDeckState", [] { User().m_SkillDeckList[5] = 12; }},
    {"SelectedSkillDeckIndex", [] { User().m_SelectedSkillDeckIndex = 3; }},
    {"SkillSpawnCurLevelState", [] { Tables().m_SKT[3]->m_CurSpawnLevel = 2; }},
    {"PassiveSkillCurLevelState", [] { Tables().m_PST[1]->m_CurLevel = 3; }},
    {"PetCurLevelState", [] { Tables().m_PET[0]->m_CurLevel = 2; }},
    {"CurPetCardCntState", [] { Tables().m_PET[0]->m_HaveCardCnt = 4; }},
    {"PetDeckState", [] { User().m_PetDeckList[1] = 2; }},
    {"SelectedPetDeckIndex", [] { User().m_SelectedPetDeckIndex = 3; }},
    {"StatState", [] { Tables().m_SLT[0]->m_CurLevel[10] = 5; }},
    {"TowerLevelState", [] { User().m_TowerLevel.at(4) = 3; }},
    {"RelicCntState", [] { Tables().m_RLT[0]->m_HaveCnt = 1; }},
    {"MITCntState", [] { Tables().m_MIT[0]->m_HaveCnt = 33; }},
    {"SpecialBossLevelState", [] { Tables().m_SBT[0]->m_ClearMaxLevel = 14; }},
    {"QuestCurSuccessCntState", [] { Tables().m_QST[0]->m_CurSuccessCnt = 3; }},
    {"QuestRewardGetCntState", [] { Tables().m_QST[0]->m_RewardGetCnt = 1; }},
    {"SummonCntState", [] { User().m_iRuneGotchaCnt = 40; }},
    {"Left10CardBuyCnt", [] { User().m_Left10CardBuyCnt = 4; }},
    {"PetGiftCnt", [] { User().m_PetGiftCnt = 2; }},
    {"FaceBookRubyEventState", [] { User().m_FaceBookRubyEventState = 1; }},
    {"HomeLevel", [] { User().m_HomeLevel = 2; }},
    {"HomeEnergy", [] { User().m_HomeEnergy = 12.5f; }},
    {"UseHomeEnergyBuyCnt", [] { User().m_UseHomeEnergyBuyCnt = 3; }},
    {"CurBP", [] { User().m_CurBP = 11; }},
    {"LastGetBPTime", [] { User().m_LastGetBPTime = Main::m_ServerTime - 0.5; }},
    {"SpawnRankingBoss2Index", [] { User().m_SpawnRankingBoss2Index = 33; }},
    {"SpawnRankingBoss2Level", [] { User().m_SpawnRankingBoss2Level = 20; }},
    {"LobbyCharIndex", [] { User().m_LobbyCharIndex = 7; }},
    {"LobbyBGIndex", [] { User().m_LobbyBGIndex = 83; }},
    {"GetRewardStageIndex", [] { User().m_GetRewardStageIndex = 3; }},
    {"CurMissionIndex", [] { User().m_CurMissionIndex = 2; }},
    {"AllMissionsDone", [] { Main::m_StageWindow->m_AllMissionsDone = true; }},
    {"AddDeal", [] { User().m_AddDeal = 1.25e9; }},
    {"RewardDealLevel", [] { User().m_RewardDealLevel = 2; }},
    {"MonsterKillCnt", [] { User().m_MonsterKillCnt = 5'000'000'000; }},
    {"MonsterKillGetRewardCnt", [] { User().MonsterKillGetRewardCnt = 2; }},
    {"MineState", [] { Main::m_StageManager->m_StageMine.at(0)->m_LeftDiaCnt = 4; }},
    {"HeldCreditsUpTo", [] { User().HoldCreditsUpTo(1); }}, // The purchase's credit below.
    {"HeldCredits", [] { User().m_HeldCredits = {7, 9}; }},
};
// clang-format on

std::string ValueOf(const TextDictionary& form, std::string_view key)
{
    // Absent keys and null values get different texts, so a key dropped from the form cannot pass
    // for one that is present without a value.
    const auto entry = std::ranges::find(form, key, &TextDictionary::value_type::first);
    return entry == form.end() ? "(missing)" : entry->second.value_or("(null)");
}

// Saves nothing itself: the caller must have saved and settled first, or the growth since the last
// save may be lost with the killed game. The login counts as done once the user data says so,
// within two seconds.
void LogInAfterAKill(TestGame& game)
{
    game.KillAndRestart();
    game.Tap("LoginWindow.ClickGuestLogin");
    ASSERT_TRUE(game.WaitUntil([] { return User().m_isLoginEnd; }, 2));
}
} // namespace

TEST(LastingState, EveryKindOfGrowthComesBackAfterAKill)
{
    TestGame game = TestGame::InLobby();
    // The baseline of a new player, taken before the purchase and the raises touch anything.
    const TextDictionary fresh = User().SavedProgress();
    // The server's first credit, which a save may then hold.
    Main::m_RubyShopWindow->OpenWindow();
    game.Frames(1);
    game.Tap("RubyShopSlot.ClickBuyBtn");
    game.Tap("TestStore.ClickBuy");
    // The purchase has to be finished here, because one of the growths below holds credits up to
    // number 1, the one this purchase brings.
    game.Settle();
    Main::m_RubyShopWindow->CloseWindow();
    // All growths go into one game and one save, so a growth that spoils another's entry shows up
    // as well.
    for (const Growth& growth : kGrowths)
        growth.raise();
    // The form is made as the save is asked for.
    const TextDictionary raised = User().SavedProgress();
    User().SaveUserData();
    // Lets the save finish before the game is killed.
    game.Settle();

    LogInAfterAKill(game);
    // Built from the loaded state by the same method as the raised form, so the two compare as
    // text, and a value lost either in writing or in loading shows as a difference.
    const TextDictionary back = User().SavedProgress();
    for (const Growth& growth : kGrowths)
    {
        // Without this check, a raise that left the default in place would pass the next one even
        // if the key were never saved.
        EXPECT_NE(ValueOf(raised, growth.key), ValueOf(fresh, growth.key)) << growth.key << " was not raised";
        EXPECT_EQ(ValueOf(back, growth.key), ValueOf(raised, growth.key)) << growth.key;
    }
    // And the rest of the form too, which other tests raise; but the save's number, which rose as the form was sent.
    for (const auto& [key, value] : raised)
    {
        if (key != "SaveNumber")
        {
            EXPECT_EQ(ValueOf(back, key), value.value_or("(null)")) << key;
        }
    }
    // Compared as numbers, since as text "10" would sort before "9".
    EXPECT_GT(std::stoll(ValueOf(back, "SaveNumber")), std::stoll(ValueOf(raised, "SaveNumber")));
}

/// Every reward of the battle screen and the floor list is due: small rows, so that the sums are plain.
void MakeEveryRewardDue()
{
    // Sets the conditions for the rewards but not the record of what was claimed, so it can run
    // again after a restart and leave that record as the only thing that stops a second payment.
    UserData& user = User();
    user.m_MaxClearStageIndex = 5;
    user.m_CurStageIndex = 30;
    *Tables().Find_MST_Table(0) = {.m_SuccessCnt = 3, .m_Reward = 70, .m_MissionType = 99};
    *Tables().Find_MST_Table(1) = {.m_SuccessCnt = 50, .m_Reward = 70, .m_MissionType = 99};
    Tables().Find_LVT_Table(1)->m_BossHP = 10;
    // Only ever raises the totals: larger ones that came back with a save are kept.
    user.m_AddDeal = std::max(user.m_AddDeal, 1000.0);
    user.m_MonsterKillCnt = std::max<int64_t>(user.m_MonsterKillCnt, 1000);
    // Row 0 gets floor 10, row 1 floor 20 and row 2 floor 30, so three rows lie within the stage
    // index of 30 set above. Assigning the whole row also clears the fields not named here.
    for (FloorRewardTable& row : Tables().m_FLR)
        row = {.m_Index = row.m_Index, .m_Floor = 10 * (row.m_Index + 1), .m_RewradRuby = 100};
    // The data was changed behind the window's back, so its panels are refreshed before anything
    // is tapped.
    Main::m_StageWindow->UpdateMissionPanel();
    Main::m_StageWindow->UpdateDealMissionUI();
}

/// Taps every reward once, the floors' four times, and tells what they paid.
double ClaimEveryReward(TestGame& game)
{
    // The result is a difference, so the jewels a player already owns do not matter.
    const double before = game.Jewels();
    MakeEveryRewardDue();
    game.Tap("StageWindow.m_RewardsToggle");
    for (int floor = 0; floor < 4; ++floor)
        game.Tap("StageWindow.ClickGetStageReward");
    game.Tap("StageWindow.ClickGetMissionReward");
    game.Tap("StageWindow.ClickGetDealReward");
    game.Tap("StageWindow.ClickGetKillReward");
    // The second tap on the toggle undoes the first, which leaves the panel as it was found for
    // the next call.
    game.Tap("StageWindow.m_RewardsToggle");
    Main::m_FloorRewardWindow->OpenWindow();
    game.Frames(1);
    for (const int row : {0, 1, 2})
        game.Tap("FloorRewardSlot.ClickBtn", row);
    Main::m_FloorRewardWindow->CloseWindow();
    // Payments still under way must arrive before the jewels are counted again.
    game.Settle();
    return game.Jewels() - before;
}

TEST(LastingState, ARewardClaimedBeforeAKillIsNotPaidAgain)
{
    TestGame game = TestGame::InLobby();
    // Four stage rewards of 1000, one mission of 70, 200 for damage, 1000 for kills and three
    // floors of 100 make 5570. The second mission, which needs 50 successes, adds nothing.
    EXPECT_EQ(ClaimEveryReward(game), 4 * 1000 + 70 + 200 + 1000 + 3 * 100);
    User().SaveUserData();
    game.Settle();

    LogInAfterAKill(game);
    game.WaitUntil([] { return Main::m_StageManager->IsPlaying(); }, 20);
    // The next sum must be exactly zero, so the battle is stopped, the mines are disabled and the
    // day's reward is waived before the claims are repeated; jewels from elsewhere would look like
    // a reward paid twice.
    Main::m_StageManager->SetState(STAGESTATE::NONE);
    for (Mine* mine : Main::m_StageManager->m_StageMine)
        mine->m_Enable = false;
    Main::m_ReInWindow->CloseWindow();
    Playtest::WaiveTheDayReward();
    game.Settle();
    // The rewards are made due again inside the call, so zero means that the claims themselves
    // came back with the save.
    EXPECT_EQ(ClaimEveryReward(game), 0);
}

TEST(LastingState, ASaveOfAnOlderGameLoadsAndTheRestStartsAfresh)
{
    TestGame game = TestGame::InLobby();
    // Gold and the passive skill go into the stored save first. The zeros checked at the end then
    // show that the older form replaced them, and not merely that they were never raised.
    User().m_Gold->SetValue(99);
    Tables().m_PST[1]->m_CurLevel = 3;
    User().SaveUserData();
    game.Settle();

    // What an older server stored: the form's first keys alone.
    {
        // The inner block closes this connection before the game restarts. The statement has no
        // WHERE clause, so it rewrites each stored save; this game has a single player.
        backend::Database database(game.DataFolder() / "server", false);
        database.Execute(
            "UPDATE saves SET state = '{\"Jewel\":\"1234\",\"SelectedSkillDeckIndex\":\"0\",\"SkillDeckState\":\"\","
            "\"SelectedLanguageIndex\":\"1\",\"CurStageIndex\":\"7\",\"MaxStageIndex\":\"9\",\"RevivalCnt\":\"0\","
            "\"SkillCurLevelState\":\"1,2\",\"InvenItemCntState\":\"\",\"CardLevelState\":\"\",\"CardBuyCnt\":\"3\","
            "\"TurretLevel\":\"2\",\"PlayTime\":\"10\",\"ShowStageClearAdsCnt\":\"0\",\"AddonIndex\":\"\","
            "\"AddonCurCntState\":\"\",\"UnitAutoToggleState\":\"\",\"RandomSkillAutoToggleState\":\"0\","
            "\"CardWindowAutoPass\":\"0\",\"ResultWindowAutoPass\":\"0\",\"DayRewardGetState\":\"0\","
            "\"LastDayRewardGetDay\":\"0\",\"FloorRewardGetFloor\":\"0\",\"DayMissionCurState\":\"\","
            "\"DayMissionGetState\":\"\",\"AdsHPrecvCnt\":\"0\",\"MGD\":\"0\",\"DMC\":\"0\",\"AdsShowTime\":\"0\","
            "\"LeftX2SpeedTime\":\"0\",\"UseSpeedAdsCnt\":\"0\"}'");
    }
    LogInAfterAKill(game);
    EXPECT_EQ(game.Jewels(), 1234);
    EXPECT_EQ(User().m_CurStageIndex, 7);
    EXPECT_EQ(User().m_TurretLevel, 2);
    // The stored list "1,2" gives skill 0 level 1 and skill 1 level 2.
    EXPECT_EQ(Tables().m_SKT[1]->m_CurLevel, 2);
    EXPECT_EQ(User().m_Gold->m_Value, 0) << "what the old save lacks starts afresh";
    EXPECT_EQ(Tables().m_PST[1]->m_CurLevel, 0);
}
} // namespace cobalt
