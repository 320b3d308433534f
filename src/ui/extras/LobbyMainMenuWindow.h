#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class PanelShowManager;
class Sprite;
struct TalkTable;

/// A hub of shortcuts with badges for quests and mail. The game uses the main menu instead.
class LobbyMainMenuWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void UpdateQuestCnt();
    void UpdateMailCnt();

    void ClickFaceBookEvent();
    void ClickAds();
    void GetTimeReward();
    void ClickBoss2Stage();
    void ClickBoss3Stage();
    void ClickEnterStage();
    void ClickStory();
    void ClickQuest();
    void ClickMailBox();
    void ClickMenuBtn();

    bool m_isVisible = false;
    bool m_FirstOpen = true;
    Ref<Node> m_MainPanel;
    Ref<PanelShowManager> m_PanelShowManager;
    /// The quest badge.
    Ref<Node> m_LobbyCntObj;
    Ref<Label> m_LobbyCntLabel;
    /// The mail badge.
    Ref<Node> m_LobbyNoticeCntLabelRoot;
    Ref<Label> m_LobbyNoticeCntLabel;
    Ref<Node> m_FaceBookBtnObj;
};

/// A cell that picks the lobby's character or background.
class LobbyCharListSlot final : public Component
{
public:
    /// The resource path of its template.
    static constexpr const char* kTemplate = "LobbyCharListSlot";

    void SetData(const TalkTable& row);
    void ClickBtn();

    bool m_isLock = false;
    const TalkTable* m_pTKT = nullptr;
    Ref<Sprite> m_FaceSprite;
    Ref<Label> m_UnLockLevel;
};
} // namespace cobalt
