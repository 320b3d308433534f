#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <string>

namespace cobalt
{
class ChangeGoldSlot;
class ChangeTicketSlot;
class Button;
class Label;
class PanelShowManager;

/// The kind of a box decides its buttons and what Yes does.
enum class GameMessageType
{
    NorMessage,
    ExitGame,
    ExitApp,
    UpdateApp,
    ResetStageIndex,
    SpeedAds,
    BanChat,
    BuyTicket,
    ClickRevival,
    BuyGold,
    Cardx10,
    AdsHPRecv,
    ReinAds,
    GoTo ///< Yes leads to the place where the player can do what the box asks.
};

/// One queued box.
struct YesNoWindowElement
{
    GameMessageType WindowType = GameMessageType::NorMessage;
    std::string exp;
    int m_TempIndex0 = -1;
    /// What Yes buys, for BuyTicket and BuyGold, or where it leads, for GoTo. Each box carries its own, as several may
    /// be queued.
    std::function<void()> purchase;
};

/// The game's one modal dialog. It shows the queued boxes one at a time, in order, whatever the time scale.
class MessageBoxManager final : public Component
{
public:
    void Add_Message(GameMessageType kind, std::string text, int index = -1);

    /// Queues a BuyTicket or BuyGold box. `purchase` must check the price again.
    void AskToBuy(GameMessageType kind, std::string text, std::function<void()> purchase);
    /// Queues a GoTo box.
    void AskToGo(std::string text, std::function<void()> go)
    {
        AskToBuy(GameMessageType::GoTo, std::move(text), std::move(go));
    }
    void MsgAddExitGame();

    void ClickYes();
    void ClickNo();
    void ShowMessage(bool show);

    std::deque<YesNoWindowElement> m_YesNoWindows;
    /// The box that is shown, or was shown last.
    YesNoWindowElement m_CurWindowInfo;
    bool isShow = false;
    /// The sender of the chat line that queued the last BanChat box.
    std::string m_BanChatUserID;
    /// The exchange cells that queued the last BuyTicket and BuyGold boxes. Yes buys what its own box carries, not
    /// what these show, so that of two boxes queued one after the other each buys its own offer.
    Ref<ChangeTicketSlot> m_pChangeTicketSlot;
    Ref<ChangeGoldSlot> m_pChangeGoldSlot;

    Ref<Node> m_MainPanel;
    Ref<Label> m_Exp;
    Ref<Button> m_YesBtn;
    Ref<Button> m_NoBtn;
    Ref<Button> m_OKBtn;
    Ref<PanelShowManager> m_PanelShowManager;

private:
    void Update() override;
    void UpdateWindow();
    void Set1btnWin();
    void Set2btnWin();
    void ProcessMessage();
};
} // namespace cobalt
