/*
 * Builds two chat windows: one with a message list, a channel row and a compose row, and one that
 * is a strip with tabs. Each builder cuts pieces off a box and gives what is left to the next
 * widget, so the order of the cuts is the layout. The first window gets its widgets through fields
 * and bindings to its methods. The strip's widgets get Trellis_ID numbers and empty bindings
 * instead.
 */
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "scene/theme/WindowFrame.h"
#include "scene/ui/UiScene.h"
#include "ui/chat/ChatWindow.h"
#include "ui/chat/NormalChatting_Window.h"
#include "ui/framework/Trellis_IDManager.h"
#include "ui/framework/Trellis_MyPanelManager.h"

namespace cobalt
{
namespace
{
constexpr Caption kChat{20075};
constexpr Caption kSaySomething{20076};
constexpr Caption kChannel{20077};
constexpr Caption kJoin{20078};
constexpr Caption kEveryone{20079};
constexpr Caption kOpacity{20080};
constexpr Caption kOldest{20081};
constexpr Caption kClan{20082};
constexpr Caption kWhisper{20083};

constexpr size_t kLongestLine = 60;
constexpr size_t kLongestChannel = 4;

void BuildLine(NormalChatLine& line, const Box& cell)
{
    // Another player's game may send more than fits.
    cell.GetNode().Add<Panel>().SetClip(cell.Size());
    Box inside = cell.AddSurface(Surface::Raised, 6);
    // The ban button is cut from the right before the label is made, so the label is laid out
    // beside the button and not under it.
    const ButtonParts ban =
        inside.CutRight(theme::SmallestControl, 0).AddBareButton(BIND(line, NormalChatLine::ClickBanBtn));
    ban.face.Inset(14).AddSprite("ui_ban");
    line.m_BanBtnObj = ban.button.GetNode();
    line.m_MessageLabel = inside.Inset(8, 0).AddLabel(theme::Body.Sized(21).Left());
}

void BuildChat(NormalChatting_Window& window)
{
    WindowFrame frame(window, kChat, BIND(window, NormalChatting_Window::CloseWindow), 1040);
    window.m_MainPanel = frame.panel;
    window.m_MainUIPanel = frame.panel.Add<Panel>();

    Box channels = frame.body.CutTop(60);
    channels.CutRight(190).AddButton(Tone::Grey, kEveryone, BIND(window, NormalChatting_Window::ClickAllChannel));
    channels.CutRight(150).AddButton(Tone::Blue, kJoin, BIND(window, NormalChatting_Window::OnSummitChannel));
    window.m_ChannelInput =
        channels.AddTextInput(NAME_OF(NormalChatting_Window::m_ChannelInput), kChannel, kLongestChannel);
    // Submitting the field and pressing Join reach the same handler.
    window.m_ChannelInput->SetOnSubmit(BIND(window, NormalChatting_Window::OnSummitChannel));

    // Bottom cuts stack upward: this row is cut first and ends lowest, the compose row comes to
    // lie above it, and the list takes the height left below the channels.
    Box view = frame.body.CutBottom(theme::SmallestControl);
    view.CutRight(150).AddButton(Tone::Grey, kOldest, BIND(window, NormalChatting_Window::ClickDeleteExistChat));
    view.CutLeft(120, 0).AddLabel(theme::Quiet.Left(), kOpacity);
    window.m_PanelAlphaSlider = view.AddSlider(BIND(window, NormalChatting_Window::ChangeAlphaSlider));

    Box compose = frame.body.CutBottom(68);
    compose.CutRight(150).AddButton(Tone::Green, caption::Send,
                                    BIND(window, NormalChatting_Window::ClickSendMessageBtn));
    window.m_ChatInput = compose.AddTextInput(NAME_OF(NormalChatting_Window::m_ChatInput), kSaySomething, kLongestLine);
    // Unlike the channel row, submitting here calls OnSummit while the Send button calls
    // ClickSendMessageBtn, so a change to sending has to consider both.
    window.m_ChatInput->SetOnSubmit(BIND(window, NormalChatting_Window::OnSummit));

    frame.body.AddList(window.m_ChatSlotList, 1, 84, BuildLine);
}

void BuildChatShell(ChatWindow& window)
{
    // A strip above the chat's own window.
    Box strip =
        Box::Screen(window.GetNode()).Inset(12, 62).Anchored({0, 1}, {theme::WindowWidth, 76}).HiddenGroup("Panel");
    strip.GetNode().Add<Trellis_ID>(ChatWindow::kPanelId);
    strip.GetNode().Add<Panel>();
    strip.GetNode().Add<Trellis_MyPanelManager>().m_CurAction = enum_Actions::Top;

    Box row = strip.AddSurface(Surface::Raised);
    const ButtonParts close = row.CutRight(theme::SmallestControl).AddBareButton({});
    close.face.AddSprite("ui_close");
    close.button.GetNode().Add<Trellis_ID>(ChatWindow::kCloseId);

    // The ids follow the order of the tabs: everyone gets kFirstTabId, clan that plus 1, whisper
    // that plus 2. Inserting or moving a tab shifts the ids after it.
    int id = ChatWindow::kFirstTabId;
    for (Toggle* tab : row.AddTabs({{kEveryone, {}}, {kClan, {}}, {kWhisper, {}}}))
        tab->GetNode().Add<Trellis_ID>(id++);
}
} // namespace

void BuildChatWindows(SceneParts& scene)
{
    BuildChat(Publish(scene.main.temp_NormalChatting_Window, scene.windows));
    BuildChatShell(AddComponentNode<ChatWindow>(scene.fullScreen));
}
} // namespace cobalt
