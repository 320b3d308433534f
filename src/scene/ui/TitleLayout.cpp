/*
 * Builds the login, intro, lobby and loading windows, each under its own parent in the scene. Each
 * window is published first and then gets a hidden group called Panel that covers the screen. The
 * window keeps that group as m_MainPanel, so it can be shown later as one piece. Most of the rest
 * is cut off boxes from the edges inward, so moving a cut moves what follows it.
 */
#include "core/SmallDisplays.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/theme/Box.h"
#include "scene/ui/UiScene.h"
#include "ui/framework/Trellis_MyPanelManager.h"
#include "ui/title/IntroWindow.h"
#include "ui/title/LoadingWindow.h"
#include "ui/title/LobbyWindow.h"
#include "ui/title/LoginWindow.h"

namespace cobalt
{
namespace
{
constexpr Caption kGuestLogin{20202};
constexpr Caption kOtherDevice{20203};
constexpr Caption kPlayWithoutSaving{20204};
constexpr Caption kAlternateServer{20205};
constexpr Caption kTagline{20206};
constexpr Caption kTapToGoOn{20207};
constexpr int kFirstIntroCaption = 20208;
constexpr Caption kBackToBattle{22524};
/// The menu bar's height, and a little more.
constexpr float kMenuBarClearance = 130;

// Stacks crest, name and tagline from the top in one group, so the motion on that group carries
// all three. Their strips take 170 + 96 + 34 = 300 of the 320 that the caller gives, and the
// crest's negative gap draws the name closer.
void BuildLogo(LoginWindow& window, const Box& place)
{
    Box logo = place.Group("Logo");
    logo.GetNode().Add<Panel>();
    auto& motion = logo.GetNode().Add<Trellis_MyPanelManager>();
    motion.m_CurAction = enum_Actions::XYInverse;
    // The logo starts moving by itself and swings back and forth, so no other code has to start
    // it.
    motion.m_PlayOnStart = motion.m_PingPong = true;
    motion.m_PingPongMoveRange = 8;

    // The name is text, so the one crest serves every language.
    Node& crest = logo.CutTop(170, -14).Group("Crest").GetNode();
    // The crest is drawn smaller than its strip: 170 * 0.7 = 119.
    crest.SetScale(0.7f);
    window.m_LanguageSprite1 = crest.Add<LanguageSprite>();
    window.m_LanguageSprite1->m_Target = crest.Add<SpriteRenderer>();
    // The sprite is chosen by language, so every language's entry is filled; one left empty would
    // show no crest in that language.
    window.m_LanguageSprite1->m_Sprite.m_Values.fill("title_emblem");

    Label& name = logo.CutTop(96, 0).AddLabel(theme::Banner.Sized(76).Colored(theme::White), caption::GameTitle);
    name.SetGradient(true);
    name.SetGradientBottom(Color::Hex(0x6FA0FF));
    logo.CutTop(34).AddLabel(theme::Heading.Sized(24).Colored(theme::Gold).OneLine(), kTagline);
}

void BuildLoginWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_LoginWindow, scene.title);
    const Box panel = Box::Screen(window.GetNode()).HiddenGroup("Panel");
    window.m_MainPanel = panel.GetNode();
    panel.AddBlocker();
    panel.AddSprite("title_art");

    Box page = panel.Inset(theme::Margin, 28);
    BuildLogo(window, page.CutTop(320).Moved({0, -16}));
    // The version is cut off the bottom before the buttons, so they stack above it.
    page.CutBottom(24).AddLabel(theme::Quiet.Sized(18), "v" + std::string(Device::Version()));

    Box buttons = page.CutBottom(300).Inset(64, 0);
    buttons.CutTop(96, theme::Margin).AddButton(Tone::Gold, kGuestLogin, BIND(window, LoginWindow::ClickGuestLogin));
    buttons.CutTop(theme::ButtonHeight, theme::Margin)
        .AddButton(Tone::Blue, kOtherDevice, BIND(window, LoginWindow::ClickOtherDevice));

    Box lesser = buttons.CutTop(theme::ButtonHeight);
    const Settings& settings = Application::Current().platform.settings;
    // A second server counts as present only when its setting differs from the main one.
    const bool hasAlternate = settings.alternateServer != settings.server;
    // With an alternate, its button takes 200 from the right and the other button gets the rest.
    // Without one nothing is cut, so the other button has the full width and both lie on the same
    // place, which is why the alternate is switched off below.
    const Box alternate = hasAlternate ? lesser.CutRight(200) : lesser;
    window.m_CriticalServerObj =
        alternate.AddButton(Tone::Grey, kAlternateServer, BIND(window, LoginWindow::ClickCriticalServer))
            .button.GetNode();
    // The button is built in either case, so m_CriticalServerObj is set even when there is no
    // alternate server.
    window.m_CriticalServerObj->SetActive(hasAlternate);
    lesser.AddButton(Tone::Grey, kPlayWithoutSaving, BIND(window, LoginWindow::ClickStartBtn));
}

void BuildIntroWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_IntroWindow, scene.fullScreen);
    const Box panel = Box::Screen(window.GetNode()).HiddenGroup("Panel");
    window.m_MainPanel = panel.GetNode();
    panel.Add<Button>(BIND(window, IntroWindow::ClickBtn));

    // All pages fill the same screen, one over the other, and each has its own dots and text. Page
    // numbers start at 0 and also choose the picture, so page 2 shows intro_art_2.
    for (int index = 0; index < IntroWindow::kPages; ++index)
    {
        Box page = panel.Group("Page");
        window.m_Intros[index] = page.GetNode();
        page.AddSprite("intro_art_" + std::to_string(index));
        page.CutBottom(100, 0).AddLabel(theme::Quiet, kTapToGoOn);

        const std::vector<Box> dots = page.CutBottom(16).Centred({112, 16}).Columns(IntroWindow::kPages, 16);
        // The dot whose number equals the page's is gold and the others are blue. The dots share a
        // fixed width of 112, so more pages would make them narrower.
        for (int dot = 0; dot < IntroWindow::kPages; ++dot)
            dots[dot].AddSprite("ui_bar_fill", dot == index ? theme::Gold : theme::RaisedBlue);
        // The pages' captions must have consecutive ids: page 0 uses 20208, page 2 uses 20210. A
        // new page needs the next id to be its text.
        page.CutBottom(220).Inset(40, 0).AddLabel(theme::Heading.Sized(30), Caption{kFirstIntroCaption + index});
    }
}

void BuildLobbyWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_LobbyWindow, scene.lobby);
    Box panel = Box::Screen(window.GetNode()).HiddenGroup("Panel");
    window.m_MainPanel = panel.GetNode();
    // Negative insets widen the bar by 20 at each side and 10 at top and bottom, so its side edges
    // lie beyond the screen.
    panel.CutTop(theme::CurrencyBarHeight).Inset(-20, -10).Moved({0, 10}).AddSurface(Surface::Raised);

    // Above the menu bar, while no battle runs.
    const Box back = panel.CutBottom(kMenuBarClearance + theme::ButtonHeight)
                         .CutTop(theme::ButtonHeight)
                         .Inset(110, 0)
                         .HiddenGroup("BackToBattle");
    // The box was found by cutting the clearance plus one button height from the bottom and
    // keeping the top part, so 130 stay free beneath the button. Its group starts hidden.
    window.m_BackToBattleObj = back.GetNode();
    back.AddButton(Tone::Green, "menu_climb", kBackToBattle, BIND(window, LobbyWindow::ClickBackToBattle));
}

void BuildLoadingWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_LoadingWindow, scene.loading);
    Box panel = Box::Screen(window.GetNode()).HiddenGroup("Panel");
    window.m_MainPanel = panel.GetNode().Add<Panel>();
    // Both pictures cover the same area, and their order in the array matches the numbers in the
    // sprite names.
    window.m_LoadingImage = {panel.AddSprite("loading_art_0").GetNode(), panel.AddSprite("loading_art_1").GetNode()};

    // In the lane between the battle's two columns of buttons, where they stay a moment after the picture.
    Box texts = Box::Screen(window.GetNode()).Centred({440, 220}).HiddenGroup("Texts");
    // This group hangs from the window and not from the picture's panel, so the words have a panel
    // of their own and can stay when the picture is hidden.
    window.m_TextPanel = texts.GetNode().Add<Panel>();
    window.m_DayLabel = texts.CutTop(76).AddLabel(theme::Banner);
    // The message gets what the day label leaves: 220 - 76 = 144, before any gap.
    window.m_MessageLabel = texts.AddSurface(Surface::Pill, theme::Margin).AddLabel();
}
} // namespace

void BuildTitleWindows(SceneParts& scene)
{
    BuildLoginWindow(scene);
    BuildIntroWindow(scene);
    BuildLobbyWindow(scene);
    BuildLoadingWindow(scene);
}
} // namespace cobalt
