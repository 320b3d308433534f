/*
 * Lays out five dialogs: nickname, friend code, contact message, login from another device and
 * account reset. BuildAccountWindows passes each published window to its builder, which gets the
 * frame and the foot button from Dialog and then cuts up the room that is left. Each cut shrinks
 * `body`, so the order of the cuts decides where things stand, and the text label takes the
 * remainder. Controls that the window needs later are stored in its fields.
 */
#include "engine/widgets/TextInput.h"
#include "scene/theme/WindowFrame.h"
#include "scene/ui/UiScene.h"
#include "ui/account/AccountWindows.h"

namespace cobalt
{
namespace
{
constexpr Caption kNickNameRules{20065};
constexpr Caption kNickNameHint{20066};
constexpr Caption kFriendRules{20067};
constexpr Caption kFriendHint{20068};
constexpr Caption kContactHint{20069};
constexpr Caption kOtherDevice{20212};
constexpr Caption kOtherDeviceRules{20213};
constexpr Caption kIdHint{20214};
constexpr Caption kCodeHint{20215};
constexpr Caption kLogIn{20216};
constexpr Caption kResetWarning{20070};
constexpr Caption kResetConfirm{20071};

constexpr float kDialogWidth = 560;
constexpr float kInputHeight = 68;
constexpr size_t kLongestNickName = 16;
// Shared by the friend code, the login id and the login code, so a change here reaches all three
// fields.
constexpr size_t kLongestNumber = 10;
constexpr size_t kLongestMessage = 300;

/// A small window with one button at its foot. Returns the room above the button.
template <class Window>
Box Dialog(Window& window, Caption title, Binding close, float height, Tone tone, Caption action, const Binding& act)
{
    // The frame object is a local that goes away on return. The nodes it built stay under the
    // window, and the returned Box still refers to the panel's node.
    WindowFrame frame(window, title, std::move(close), height, kDialogWidth);
    window.m_MainPanel = frame.panel;
    // Cutting the footer first leaves in `frame.body` just the room above it. A dialog 380 high
    // loses 76 to the title, 32 to the margins and 88 to the footer with its gap, which returns
    // 184.
    frame.body.CutBottom(theme::ButtonHeight, theme::Margin).Inset(90, 0).AddButton(tone, action, act);
    return frame.body;
}

void BuildNickName(CreateNickNameWindow& window)
{
    // One binding serves both the foot button and the input's submit, so the two do the same.
    // Dialog takes it by const reference, which leaves it usable afterwards.
    const Binding send = BIND(window, CreateNickNameWindow::ClickSendMessage);
    Box body = Dialog(window, caption::NickName, BIND(window, CreateNickNameWindow::CloseWindow), 380, Tone::Green,
                      caption::Ok, send);
    window.m_MessageInputLabel =
        body.CutBottom(kInputHeight)
            .AddTextInput(NAME_OF(CreateNickNameWindow::m_MessageInputLabel), kNickNameHint, kLongestNickName);
    window.m_MessageInputLabel->SetOnSubmit(send);
    body.AddLabel(theme::Body, kNickNameRules);
}

void BuildFriendCode(FriendCodeWindow& window)
{
    const Binding send = BIND(window, FriendCodeWindow::ClickSendMessage);
    Box body = Dialog(window, caption::FriendCode, BIND(window, FriendCodeWindow::CloseWindow), 490, Tone::Green,
                      caption::Send, send);
    // The card for the player's own code is cut from the top and the input from the bottom, so the
    // rules end up between them. The label starts empty.
    window.m_MyCodeLabel = body.CutTop(76).AddSurface(Surface::Raised).AddLabel(theme::Price.Sized(28));
    window.m_MessageInputLabel =
        body.CutBottom(kInputHeight)
            .AddTextInput(NAME_OF(FriendCodeWindow::m_MessageInputLabel), kFriendHint, kLongestNumber);
    window.m_MessageInputLabel->SetOnSubmit(send);
    body.AddLabel(theme::Body, kFriendRules);
}

void BuildContact(SendMessageWindow& window)
{
    const Box body = Dialog(window, caption::Contact, BIND(window, SendMessageWindow::CloseWindow), 640, Tone::Green,
                            caption::Send, BIND(window, SendMessageWindow::ClickSendMessage));
    // The input takes all the room above the button, far more than the 112 at which AddTextInput
    // changes to several lines. No submit handler is set here, so the message goes out by the
    // button.
    window.m_MessageInputLabel =
        body.AddTextInput(NAME_OF(SendMessageWindow::m_MessageInputLabel), kContactHint, kLongestMessage);
}

void BuildOtherDevice(OtherDeviceLoginWindow& window)
{
    const Binding logIn = BIND(window, OtherDeviceLoginWindow::ClickLogin);
    Box body = Dialog(window, kOtherDevice, BIND(window, OtherDeviceLoginWindow::CloseWindow), 490, Tone::Green, kLogIn,
                      logIn);
    // Cut from the bottom before the id, so the code field stands below the id field. Only this
    // lower field submits the login.
    window.m_codeInputLabel =
        body.CutBottom(kInputHeight)
            .AddTextInput(NAME_OF(OtherDeviceLoginWindow::m_codeInputLabel), kCodeHint, kLongestNumber);
    window.m_codeInputLabel->SetOnSubmit(logIn);
    window.m_idInputLabel = body.CutBottom(kInputHeight)
                                .AddTextInput(NAME_OF(OtherDeviceLoginWindow::m_idInputLabel), kIdHint, kLongestNumber);
    body.AddLabel(theme::Body, kOtherDeviceRules);
}

void BuildReset(AccountResetWindow& window)
{
    Box body = Dialog(window, caption::ResetAccount, BIND(window, AccountResetWindow::CloseWindow), 480, Tone::Red,
                      caption::ResetAccount, BIND(window, AccountResetWindow::ClickResetBtn));
    // The check box gets no handler, so it is named after its field on the next line, as
    // AddCheckBox asks. It is cut before the warning's surface, which then fills the rest.
    window.m_ResetPassToggle = body.CutBottom(theme::SmallestControl).Inset(30, 0).AddCheckBox(kResetConfirm);
    window.m_ResetPassToggle->SetName(NAME_OF(AccountResetWindow::m_ResetPassToggle));
    body.AddSurface(Surface::Well, theme::Margin).AddLabel(theme::Body, kResetWarning);
}
} // namespace

void BuildAccountWindows(SceneParts& scene)
{
    BuildNickName(Publish(scene.main.temp_CreateNickNameWindow, scene.windows));
    BuildFriendCode(Publish(scene.main.temp_FriendCodeWindow, scene.windows));
    BuildContact(Publish(scene.main.temp_SendMessageWindow, scene.windows));
    BuildOtherDevice(Publish(scene.main.temp_OtherDeviceLoginWindow, scene.windows));
    BuildReset(Publish(scene.main.temp_AccountResetWindow, scene.windows));
}
} // namespace cobalt
