#pragma once

#include "core/Language.h"
#include "core/PlayerTypes.h"
#include "core/ValueController.h"
#include "engine/platform/FlatJson.h"
#include "engine/scene/Task.h"

#include <span>

namespace cobalt
{
class Label;

/// The player's state for the whole run. What the save form carries survives a restart: the form's first keys, and
/// after them the further state of Lasting().
class UserData final : public Component
{
public:
    static constexpr int kMostBattlePoints = 25;

    UserData() { m_AddonList.fill(-1); }

    void SetNickName(std::string nickName);

    /// Opens the welcome-back reward when the application was paused for more than a minute.
    void AddRewardPoint();
    void AddBattlePoint(int points);
    void SetBP(int points);
    void AddKillMonsterCnt(int kills, int subBossKills, int bossKills, double gold, double jewels);

    void CreateWeapon(int weaponRow);
    WeaponData* FindWeapon(int id);
    void RemoveWeapon(int id);
    void AddItem(int item, int count);
    void AddPetCard(int pet);

    int& SummonTickets(SummonType type) { return m_SummonTicket.at(size_t(type)); }

    /// Reads a list of integers joined by commas. Throws at a piece that is not one.
    static void DotSplit(std::vector<int>& destination, std::string_view text);

    // These copy one mode's settings into every owned character.
    void UpdateMyCharAddLvStat(RuneDeckType deck);
    void UpdateMyCharRuneStat(RuneDeckType deck);
    void UpdateMyCharSepcialWeaponStat();

    // Saving

    /// Does nothing before the login, before the tables are loaded and during an account reset.
    void SaveUserData();
    bool IsSaving() const { return m_SaveToken.use_count() > 1; }

    /// The keys that the main and the backup form share: the form's first keys, then those of Lasting().
    TextDictionary SavedProgress() const;

    /// A part of the state that a save carries after the form's first keys, and a login returns after its first fields,
    /// in this order. An empty text, which a server that has never had the key returns, changes nothing.
    struct LastingKey
    {
        const char* key;
        std::string (*write)();
        /// Throws at a text that `read` would not take whole.
        void (*check)(std::string_view text);
        void (*read)(std::string_view text);
    };
    static std::span<const LastingKey> Lasting();

    /// Marks a credit of the server (a purchase or a mail that it has paid, by its serial) as held in this state.
    /// False when this state holds it already, so that nothing is paid twice.
    bool TakeCredit(int64_t serial);
    /// Forgets the list once every credit up to `serial` is held.
    void HoldCreditsUpTo(int64_t serial);
    void GetStageRank();

    Task REQ_saveuserdata();
    Task REQ_getstagerank();
    std::string RES_saveuserdata(const std::string& code, const std::string& payload);
    std::string RES_getstagerank(const std::string& code, const std::string& payload);

    // Saved-state strings. StateString.h tells their form.

    std::string CreateSkillDeckState() const;
    void LoadSkillDeckState(std::string_view text);
    std::string CreateSkillCurLevelState() const;
    void LoadSkillCurLevelState(std::string_view text);
    std::string CreateInvenItemCntState() const;
    void LoadInvenItemCntState(std::string_view text);
    void LoadShopItemBuyState(std::string_view text);
    std::string CreateCardLevelState() const;
    void LoadCardLevelState(std::string_view text);
    std::string CreateAddonState() const;
    void LoadAddonState(std::string_view text);
    std::string CreateAddonCurCntState() const;
    void LoadAddonCurCntState(std::string_view text);
    std::string CreateCharDeckState() const;
    void LoadCharDeckState(std::string_view text);
    std::string CreatePetDeckState() const;
    void LoadPetDeckState(std::string_view text);
    std::string CreatePetCurLevelState() const;
    void LoadPetCurLevelState(std::string_view text);
    std::string CreateCurPetCardCntState() const;
    void LoadPetCurCntState(std::string_view text);
    std::string CreateCharCurLevelState() const;
    void LoadCharCurLevelState(std::string_view text);
    std::string CreateCurCharCardCntState() const;
    void LoadCharCurCntState(std::string_view text);
    std::string CreateEquipCurLevelState() const;
    void LoadEquipCurLevelState(std::string_view text);
    std::string CreateCurEquipCardCntState() const;
    void LoadEquipCurCntState(std::string_view text);
    std::string CreateWeaponCurLevelState() const;
    void LoadWeaponCurLevelState(std::string_view text);
    std::string CreateCurWeaponCardCntState() const;
    void LoadWeaponCurCntState(std::string_view text);
    std::string CreateRuneCurCntState() const;
    void LoadRuneCurCntState(std::string_view text);
    std::string CreateSpecialWeaponCurCntState() const;
    void LoadSpecialWeaponCurCntState(std::string_view text);
    std::string CreateSpecialBossLevelState() const;
    void LoadSpecialBossLevelState(std::string_view text);
    std::string CreateQuestCurSuccessCntState() const;
    void LoadQuestCurSuccessCntState(std::string_view text);
    std::string CreateQuestRewardGetCntState() const;
    void LoadQuestRewardGetCntState(std::string_view text);
    std::string CreateMITCntState() const;
    void LoadMITState(std::string_view text);
    std::string CreateRelicCntState() const;
    void LoadRelicState(std::string_view text);
    std::string CreateSkillSpawnCurLevelState() const;
    void LoadSkillSpawnLevelState(std::string_view text);
    std::string CreatePassiveSkillCurLevelState() const;
    void LoadPassiveSkillCurLevelState(std::string_view text);
    std::string CreateTowerLevelState() const;
    void LoadTowerLevelState(std::string_view text);
    std::string CreateVizAddLvState() const;
    void LoadVizAddLvState(std::string_view text);
    std::string CreateSummonTicketCntState() const;
    void LoadSummonTicketState(std::string_view text);
    std::string CreateDungeonTicketCntState() const;
    void LoadDungeonTicketState(std::string_view text);
    /// The characters window's ten deck slots: "0" for a locked one, "1" for an open one.
    std::string CreateCharDeckLockState() const;
    void LoadCharDeckLockState(std::string_view text);
    std::string CreateRuneDeckState() const;
    void LoadRuneDeckState(std::string_view text);
    std::string CreateSpecialWeaponDeckState() const;
    void LoadSpecialWeaponDeckState(std::string_view text);
    std::string CreateHeroStatAddLvState() const;
    void LoadHeroStatAddLvState(std::string_view text);
    std::string CreateStatState() const;
    void LoadStatState(std::string_view text);
    std::string CreateWeaponInvenState() const;
    void LoadWeaponInvenState(std::string_view text);

    // The texts of a DeckSnapshot: of the selected deck, and of every character in use.

    std::string CreatePvPCharIndexString() const;
    std::string CreatePvPCharLevelString() const;
    std::string CreatePvPCharRuneString() const;
    std::string CreatePvPCharStatString() const;
    std::string CreatePvPCharSpecialWeaponATKLvString() const;
    std::string CreateTotalPvPCharIndexString() const;
    std::string CreateTotalPvPCharLevelString() const;
    std::string CreateTotalPvPCharRuneString() const;
    std::string CreateTotalPvPCharStatString() const;
    std::string CreateTotalPvPCharSpecialWeaponATKLvString() const;

    // Account

    std::string m_ID;
    std::string m_NickName;
    Ref<Label> m_NickNameLabel;
    int m_RecomCode = 0; ///< The account's public id.
    int m_Code = 0;      ///< The transfer code.
    std::string m_SecurityCode;
    int iLoginKey = -1;
    std::string m_GoogleID; ///< The login id: the device's, or that of a transferred account.
    std::string m_GoogleUserNickName;
    bool m_isLoginEnd = false;
    int m_ServerState = 0; ///< 0 while the server is closed.
    std::string m_MaintenanceMessage;
    int m_SelectedLanguageIndex = Language::English;

    // Currencies

    Ref<ValueController> m_Gold;
    Ref<ValueController> m_Jewel;
    Ref<ValueController> m_Stone;
    Ref<ValueController> m_Silver;
    Ref<ValueController> m_Ticket;
    std::array<int, 10> m_SummonTicket{};  ///< By SummonType.
    std::array<int, 20> m_DungeonTicket{}; ///< By Ticket.

    // Progress

    int m_CurStageIndex = 0;
    int m_MaxClearStageIndex = 0;
    int m_GetRewardStageIndex = 0;
    int m_RevivalCnt = 0;
    int m_StageRank = 0;
    int m_CurLevel = 0;
    int m_CurMapIndex = 1;
    int m_CurMissionIndex = 0;
    int m_CurMissionCnt = 0;
    double m_AddDeal = 0;
    int m_RewardDealLevel = 0;
    int64_t m_MonsterKillCnt = 0;
    int MonsterKillGetRewardCnt = 0;
    int m_CurMonsterKillCnt = 0;
    int m_Reward_KillMonCnt = 0;
    int m_Reward_KillSubBossCnt = 0;
    int m_Reward_KillBossCnt = 0;
    double m_Reward_KillGetGold = 0;
    double m_Reward_KillGetRuby = 0;
    int m_CurBP = 0;
    double m_LastGetBPTime = 0;  ///< Server time.
    int64_t m_LastPauseTime = 0; ///< Unix time.
    int64_t m_GetPauseTimeRewardPoint = 0;
    int m_iWeek = 0;
    int64_t m_iWeekEndTime = 0; ///< Unix time.
    int m_SpawnRankingBoss2Index = 0;
    int m_SpawnRankingBoss2Level = 0;
    double m_LastSaveTime = 0; ///< Server time.

    // Selections and decks; -1 is none.

    int m_SelectedWeaponIndex = -1;
    int m_SelectedEquipIndex = -1;
    int m_SelectedCharIndex = -1;
    int m_SelectedPetDeckIndex = -1;
    int m_SelectedSkillDeckIndex = 0;
    int m_SelectedCharDeckIndex = 0;
    std::array<int, 70> m_SkillDeckList{};
    std::array<int, 70> m_PetDeckList{};
    std::array<int, 70> m_CharDeckList{};
    std::array<int, 30> m_AddonList;
    std::vector<int> m_TowerLevel;
    std::array<int, 6> m_CurVizAddLv{};
    int m_LobbyCharIndex = 5;
    int m_LobbyBGIndex = 82;

    // Counters and advertising timers

    int m_CardBuyCnt = 0;
    int m_Left10CardBuyCnt = 0;
    int m_TurretLevel = 0;
    int m_HomeLevel = 0;
    float m_HomeEnergy = 0;
    int m_UseHomeEnergyBuyCnt = 0;
    int m_ShowStageClearAdsCnt = 0;
    float m_PlayTime = 0;
    int m_iCharGotchaCnt = 0;
    int m_iWeaponGotchaCnt = 0;
    int m_iEquipGotchaCnt = 0;
    int m_iRuneGotchaCnt = 0;
    int m_iRelicGotchaCnt = 0;
    int m_iSpecialWeaponGotchaCnt = 0;
    int m_PetGiftCnt = 0;
    int m_FaceBookRubyEventState = 0;
    bool m_isPayOnce = false;  ///< Any product was bought, so the higher speed needs no advertisement.
    float m_fSppedAdsTime = 0; ///< Real seconds of higher speed left.
    int m_UseSpeedAdsCnt = 0;
    double m_LastGetAdsTime = 0; ///< Server time.
    int AdsHPrecvCnt = 0;
    float m_AdsShowTime = 0;
    float m_LastShowAdsTime = 0;
    double m_MGD = 0;  ///< The largest hit that the base has taken.
    int64_t m_DMC = 0; ///< How many hits it has taken.
    int m_LastMakeWeaponID = 0;
    std::vector<WeaponData> m_WeaponInven;

    // The server's credits that this state holds: every one up to the first serial, and those listed above it.

    int64_t m_HeldCreditsUpTo = 0;
    std::vector<int64_t> m_HeldCredits;

    /// Rises with every save, from what the login brought back, so that the server keeps a save only if no later one
    /// has reached it: a copy of an earlier save, sent again or late, sets nothing back.
    int64_t m_SaveNumber = 0;

private:
    void Awake() override;
    void Update() override;

    /// Runs a save, and holds a copy of m_SaveToken for as long as that takes.
    static Task Counted(Task save, std::shared_ptr<int> token);

    std::shared_ptr<int> m_SaveToken = std::make_shared<int>();
};
} // namespace cobalt
