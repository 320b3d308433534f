#pragma once

#include "core/GameSpeed.h"
#include "engine/widgets/Button.h"
#include "ui/chat/ChatData.h"
#include "ui/framework/HeldButton.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace cobalt
{
class ActiveSkillSlot;
class CharListSlot;
class ChestSkillInfoPanel;
class Label;
class NormalChatLine;
class ProgressBar;
class ShowSkinChange;
class SkillSlot_Chest;
class Sprite;
class StageBar;
class Trellis_MyPanelManager;
class UIJoystick;
struct MissionTable;
struct SkillTable;
struct SkillTableRandom;

/// The HUD, laid over the running battle. It holds the switches that the rest of the battle reads, and its widgets do
/// their per-frame work only while it is visible.
class StageWindow final : public Component
{
public:
    static constexpr int kUnitKinds = 6;
    /// What the floor reward and the kill reward pay, in jewels.
    static constexpr int kFloorRewardJewels = 1000;
    static constexpr int kKillRewardJewels = 1000;
    static constexpr int kDeckSize = 10;

    // What it shows for a stage: StageWindow.cpp

    void OpenWindow();
    void CloseWindow();
    /// Shows the panels of the stage kind that is being loaded.
    void UpdateUIPanelStageType();
    void InitDPSCharListSlot();
    void UpdateStageName();
    /// Picks one of the maps that the current floor has unlocked.
    void ChangeStageBG();
    void ChangeRankingBossStageBG();
    void ChangeRankingBoss2StageBG() { ChangeRankingBossStageBG(); }
    void BackGroundScroll();
    void ShowSnow(bool show);
    void ShowRain(bool show);
    void CloseBossWarning();
    void AddNormalChat(const ChatData& chat);

    // Counters and clocks: StageWindowReadouts.cpp

    void ShowLeftTimeBar(bool show, float seconds);
    void ShowPlayTimeBar(bool show);
    void UpdateLeftMonsterCntLabel();
    void UpdateTotalDamageLabel();
    void UpdateATKBuffLabel();
    void UpdateUnitSpawnCntUI();
    void UpdateUnitStatUI();
    void UpdateUI();
    void UpdatePlayTimeLabel();
    void UpdateBP();
    void UpdateElementPoint();
    void UpdateHomeEnegyBar();

    // Buttons: StageWindowButtons.cpp

    void ClickBossSpawnBtn();
    void ClickLobbyBtn();
    void ClickRetry();
    void ClickTimeOverNormalStageBtn();
    void ClickResetBtn();
    void ClickZoomBtn();
    void ClickPauseBtn();
    void ClickVizMoveToggleBtn();
    void ClickCharDPSUI();
    void Click3SpeedBtn();
    void Click3SpeedBtnPay();
    void UpdateSpeedBtnShow();
    void UpdateAutoBuff();
    void ClickAdsHPRecvBtn();
    /// Lets the battle go on, at either answer to the box that ClickAdsHPRecvBtn queued.
    void ResumeAfterRecoveryBox();
    void UpdateHPRecvBtn();

    // The skill bar, the running skills and the chest skills: StageWindowSkills.cpp

    void UpdateStageWindowSkillList();
    std::string CreateUnitMakeAutoToggleState() const;
    /// A toggle whose entry is missing, or is no integer, keeps its state.
    void LoadUnitMakeAutoToggleState(std::string_view text);
    /// Does nothing when every slot is busy.
    void AddActiveSkill(SkillTable* skill);
    void ResetActiveSkill();
    /// Supplies a skill, the likelier the higher its drop level.
    void SetChestSkill();
    /// A kill's small chance of supplying a skill, each as likely as another.
    void AddMonsterSkillAddRandomSkill();
    /// The skill is lost when no chest button is free.
    void SetChestSkillSlot(SkillTable* skill);
    static int SortSuffleIndex(const SkillTableRandom& first, const SkillTableRandom& second);
    void DisableAllChestSkillSlot();
    bool isExistEmptyChestSkillSlot() const { return FreeChestSlot() != nullptr; }

    // The mission, and the rewards for floors, damage and kills: StageWindowRewards.cpp

    void UpdateMissionPanel();
    void ClickGetMissionReward();
    void UpdateStageMissionUI();
    void ClickGetStageReward();
    void PressGetStageReward() { m_AutoLevelUp.Press(); }
    void ReleaseGetStageReward() { m_AutoLevelUp.Lift(); }
    void UpdateDealMissionUI();
    void ClickGetDealReward();
    void ClickGetKillReward();
    void PressGetKillReward() { m_AutoLevelUp2.Press(); }
    void ReleaseGetKillReward() { m_AutoLevelUp2.Lift(); }
    /// A frame's step of the held floor button.
    void UpdateGetAutoStageReward();
    /// A frame's step of the held kill button.
    void UpdateGetDealReward();

    // Hooks for things of which the HUD shows nothing.

    void UpdateDPSLabel() {}
    void UpdateKillMissionPanel() {}
    void UpdateLeftChestCntLabel() {}
    void UpdateLeftStageHPPotionLabel() {}
    void UpdateLeftStageMPPotionLabel() {}
    void UpdateLeftATKPotionLabel() {}
    void UpdateLeftASPotionLabel() {}
    void UpdateLeftMovePotionLabel() {}
    void ShowWarningEffect() {}
    void SetDefaultChestSkill() {}
    void UpdateBottomStat() {}
    void UpdateExpGauge() {}
    void UpdateActiveSkillSlot() {}
    void ChangeSpecialBossStageBG() {}

    bool m_isVisible = false;
    bool m_isFirstOpen = true;
    Ref<Node> m_MainPanel;
    Ref<Label> m_StageNameLabel;
    Ref<StageBar> m_StageBar;
    Ref<UIJoystick> m_Joystick;
    Ref<ShowSkinChange> m_ShowSkinChange;
    std::vector<Ref<Node>> m_MonSpwanPos;

    // Scenery
    Ref<Sprite> m_BackGroundSprite;
    float m_fBackgroundWidth = 640;
    Ref<Node> m_SnowEffect;
    Ref<Node> m_RainEffect;
    Ref<Node> m_BossWarningObj;
    std::array<Ref<Trellis_MyPanelManager>, 2> m_BossWarningPanels;

    // The panels of the stage kinds
    Ref<Node> m_NormalUIRoot;
    Ref<Node> m_SpecialBossUIRoot;
    Ref<Node> m_RubyDungeonUIRoot;
    Ref<Node> m_PvPUIRoot;
    Ref<Node> m_TotalPvPUIRoot;
    Ref<Node> m_InfinityDungeonUIRoot;
    Ref<Node> m_DPSUIRoot;
    Ref<Node> m_DefenceTowerUIRoot;
    Ref<Node> m_EnemyCharRoot;
    Ref<Node> m_TotalPvPCharRoot;
    Ref<Node> m_VizSkillUIRoot;  ///< The skill bar.
    Ref<Node> m_ChrDPSUIRoot;    ///< The army panel and its button.
    Ref<Node> m_CharDPSUIRoot2;  ///< The army panel.
    Ref<Node> m_CharDPSUIRoot;   ///< The deck's characters in it.
    Ref<Node> m_LeftTimeObjRoot; ///< The diamond dungeon's time-over panel.
    std::array<Ref<CharListSlot>, kDeckSize> m_DPSCharListSlot;

    // Switches
    std::array<Ref<Toggle>, kUnitKinds> m_AutoSpwanUnit;
    Ref<Toggle> m_AutoUseRandomSkillToggle;
    Ref<Toggle> m_BossAutoToggleBtn;
    Ref<Toggle> m_NormalRevivialAutoToggle;
    Ref<Toggle> m_RubyDungeonRepeatToggle;
    Ref<Toggle> m_SpecialBossRepeatToggle;
    Ref<Toggle> m_PvPAutoToggle;
    Ref<Toggle> m_TotalPvPAutoToggle;
    Ref<Toggle> m_RewardsToggle; ///< Unfolds the rewards for floors, damage and kills.

    // Counters and clocks. Timers are in seconds.
    Ref<Label> m_LeftMonsterCntLabel;
    Ref<Label> m_TotalDamageLabel;
    Ref<Label> m_PlayTimeLabel;
    bool m_isPlayTimeBarShow = false;
    Ref<ProgressBar> m_LeftTimeBar; ///< Its parent, which holds the track and the label too, is what hides.
    Ref<Label> m_LeftTimeLabel;
    float m_LeftTimeValue = 0;
    bool m_isTimeBarShow = false;
    Ref<Label> m_MeterLabel;
    float m_UIUpdateTime = 0;
    Ref<Label> m_BPLabel;
    float UpdateBPTime = 0;
    Ref<Label> m_ElementPointLabel;
    Ref<Label> m_FieldATKBuffLabel;
    Ref<Label> m_ATKBuffLabel;
    Ref<Label> m_VizFieldATKBuffLabel;
    Ref<ProgressBar> m_HomeEnergyBar;
    Ref<Label> m_HomeEnergyLabel;
    float m_HomeEnergyUpdateTime = 0.1f;
    std::array<Ref<Label>, kUnitKinds> m_UnitSpawnCntLabel;
    std::array<Ref<Label>, kUnitKinds> m_UnitStatLabel;
    std::array<Ref<NormalChatLine>, 3> m_NormalCharLine3;
    std::deque<ChatData> m_ChatList;

    // Buttons
    Ref<Node> m_NormalBossBtnObj;
    Ref<Node> m_BeginnerSetBtnObj;
    Ref<Node> m_SpedBtnNor;
    Ref<Node> m_SpedBtnPay;
    Ref<Label> m_LeftAdsSpeedBuffTimeLabel;
    float m_UpdateAutoBuffUpdatTime = 1;
    Ref<Node> m_HPRecvBtnObj;
    float mHPRecvBtnUpdateTime = 0;
    bool m_HpRecvObjShowOnce = true;
    float m_fSaveTimeScale2 = 1; ///< The player's speed while the recovery box is up.
    bool m_isPause = false;
    Ref<Node> m_PausePanel;
    Ref<Node> m_RetryBtnObj; ///< For tower floors alone: the other kinds cost a ticket.
    int m_iZoom = 1;

    // Skills
    std::array<Ref<Sprite>, kUnitKinds> m_SkillCharFace;
    std::vector<Ref<ActiveSkillSlot>> m_ActiveSkillSlot;
    std::array<Ref<SkillSlot_Chest>, 3> m_SkillSlot_Chest;
    Ref<ChestSkillInfoPanel> m_ChestSkillInfoPanel;
    std::vector<SkillTable*> m_RandomSkillTable; ///< The skills that were in play at the first lucky kill.

    // Rewards. A mask covers a reward that is not due yet.
    Ref<Node> m_DealMissionRoot; ///< Holds all four.
    Ref<Label> m_MissionNameLabel;
    Ref<Label> m_MissionRewardLabel;
    Ref<Node> m_MissionRewardMask;
    Ref<Label> m_StageMissionDealLabel;
    Ref<Node> m_StageMissionMaskObj;
    Ref<Label> m_DealMissionDealLabel;
    Ref<ProgressBar> m_DealMissionGauge;
    Ref<Label> m_DealRewardRubyLabel;
    Ref<Node> m_DealMissionRewradRoot;
    bool m_GetRewardAble = false;
    /// The last mission's reward is taken.
    bool m_AllMissionsDone = false;
    HeldButton m_AutoLevelUp;  ///< The floor button.
    HeldButton m_AutoLevelUp2; ///< The kill button.

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void SetPaused(bool paused);
    SkillSlot_Chest* FreeChestSlot() const;
    /// Null once the last mission is claimed.
    MissionTable* CurrentMission() const;

    TimeHold m_PauseHold;
    TimeHold m_RecoveryHold;
};
} // namespace cobalt
