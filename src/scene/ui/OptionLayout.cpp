/*
 * Builds the options window and the language window. The options window is filled from both ends:
 * account card and sound switches from the top, the advert button from the bottom, and the
 * shortcuts in whatever height remains. Widgets are bound to methods of their window, and those
 * needed later are stored in its fields, except the nickname label, which belongs to the user
 * data.
 */
#include "core/UserData.h"
#include "engine/platform/Application.h"
#include "scene/theme/WindowFrame.h"
#include "scene/ui/UiScene.h"
#include "ui/options/LanguageSelectWindow.h"
#include "ui/options/OptionWindow.h"

namespace cobalt
{
namespace
{
constexpr Caption kMusic{20020};
constexpr Caption kSounds{20021};
constexpr Caption kTransferHint{20022};
constexpr Caption kTicketAd{20023};
constexpr Caption kDailyReward{20024};
constexpr Caption kIntro{20026};
constexpr Caption kLanguage{20029};
constexpr Caption kFanSite{20031};

void BuildAccountCard(OptionWindow& window, UserData& user, const Box& place)
{
    Box card = place.AddSurface(Surface::Raised, theme::Margin);
    user.m_NickNameLabel = card.CutTop(38, 6).AddLabel(theme::Heading.OneLine());
    // A nickname is free text, so markup is turned off and tags typed into a name show as plain
    // characters.
    user.m_NickNameLabel->SetMarkUp(false);
    // One above the other: side by side, the longer languages shrink them below a size that reads.
    window.m_IDLabel = card.CutTop(48, 6).AddSurface(Surface::Well).AddLabel(theme::Price.Sized(22));
    window.m_CodeLabel = card.CutTop(48, 6).AddSurface(Surface::Well).AddLabel(theme::Price.Sized(22));
    // The hint gets the rest of the card. Of the 236 that the caller cuts, the three strips above
    // take 38 + 48 + 48 = 134, before margins and gaps, so a taller strip shrinks the hint.
    card.AddLabel(theme::Quiet.Sized(18), kTransferHint);
}

// Makes a row with an icon and a switch, and returns the switch so that the caller can keep it in
// the right field. The binding is taken by value and moved on into the switch.
Toggle& AddSoundSwitch(const Box& place, std::string_view icon, Caption words, Binding onChange)
{
    Box row = place.AddSurface(Surface::Raised);
    row.CutLeft(48, 6).AddSprite(icon);
    return row.AddSwitch(words, std::move(onChange));
}

void BuildShortcuts(OptionWindow& window, const Box& place)
{
    struct Shortcut
    {
        std::string_view icon;
        Caption words;
        Binding onClick;
    };
    // The order of this list is the order on screen, since entry i goes into cell i.
    std::vector<Shortcut> shortcuts{
        {"menu_mail", caption::Mail, BIND(window, OptionWindow::ClickMailBox)},
        {"menu_daily", kDailyReward, BIND(window, OptionWindow::ClickDayReward)},
        {"menu_ranking", caption::Ranking, BIND(window, OptionWindow::ClickStageRankingBtn)},
        {"menu_shop", caption::Shop, BIND(window, OptionWindow::ClickRubyShopBtn)},
        {"menu_friend", caption::FriendCode, BIND(window, OptionWindow::ClickRecom)},
        {"menu_nickname", caption::NickName, BIND(window, OptionWindow::ClickChangeNickNameBtn)},
        {"menu_language", kLanguage, BIND(window, OptionWindow::ClickSelectLanguageBtn)},
        {"menu_intro", kIntro, BIND(window, OptionWindow::ClickShowIntro)},
        {"menu_contact", caption::Contact, BIND(window, OptionWindow::ClickEmailBtn)},
        {"menu_reset", caption::ResetAccount, BIND(window, OptionWindow::ClickReset)},
    };
    // The fan site's button is made only when the settings name a site, so the list holds 10 or 11
    // entries.
    if (!Application::Current().platform.settings.fanSite.empty())
        shortcuts.push_back({"menu_fansite", kFanSite, BIND(window, OptionWindow::ClickCafeBtn)});

    // Two columns, with the row count rounded up: 10 entries give 11 / 2 = 5 rows, and 11 give 12
    // / 2 = 6. Without the added 1, the eleventh entry would have no cell.
    const std::vector<Box> cells = place.Cells(2, int(shortcuts.size() + 1) / 2);
    // Runs over the shortcuts and not the cells, because an odd count leaves the last cell empty.
    for (size_t i = 0; i < shortcuts.size(); ++i)
        cells[i].AddButton(Tone::Grey, shortcuts[i].icon, shortcuts[i].words, shortcuts[i].onClick);
}

void BuildOptionWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_OptionWindow, scene.windows);
    WindowFrame frame(window, caption::Options, BIND(window, OptionWindow::CloseWindow), 996);
    window.m_MainPanel = frame.panel;
    window.m_PanelShowManager = frame.SlidesUp();

    // The user data is dereferenced here, so it must exist before this window is built.
    BuildAccountCard(window, *scene.main.temp_UserData, frame.body.CutTop(236));
    const std::vector<Box> switches = frame.body.CutTop(80).Columns(2);
    window.m_BGMToggle = AddSoundSwitch(switches[0], "menu_music", kMusic, BIND(window, OptionWindow::ClickBgm));
    window.m_SoundToggle = AddSoundSwitch(switches[1], "menu_sound", kSounds, BIND(window, OptionWindow::ClickSound));

    const Box advert = frame.body.CutBottom(84, theme::Margin);
    const ButtonParts button =
        advert.AddButton(Tone::Gold, "menu_ad", kTicketAd, BIND(window, OptionWindow::ClickAdsBtn));
    // The label sits on the face of the advert button, in a corner of it, so it moves with the
    // button and takes no space from the layout.
    window.m_ShowAdsLeftTimeLabel =
        button.face.Inset(14, 8).Anchored({1, -1}, {90, 24}).AddLabel(theme::Overlay.Right());
    BuildShortcuts(window, frame.body);
}

void BuildLanguageWindow(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_LanguageSelectWindow, scene.windows);
    WindowFrame frame(window, kLanguage, BIND(window, LanguageSelectWindow::CloseWindow), 600, 460);
    window.m_MainPanel = frame.panel;
    window.m_UIRoot = scene.interface;

    // Rows 0 to 5 are used below, so Language::Count must be at least 6. A further language needs
    // its own tab, its own click method and a place in m_Btns.
    const std::vector<Box> rows = frame.body.Rows(Language::Count);
    // Each language is named in its own script as fixed text, not as a caption, so players can
    // find theirs whatever language is set.
    window.m_Btns = {rows[0].AddTab("한국어", BIND(window, LanguageSelectWindow::Click0)),
                     rows[1].AddTab("English", BIND(window, LanguageSelectWindow::Click1)),
                     rows[2].AddTab("日本語", BIND(window, LanguageSelectWindow::Click2)),
                     rows[3].AddTab("简体中文", BIND(window, LanguageSelectWindow::Click3)),
                     rows[4].AddTab("繁體中文", BIND(window, LanguageSelectWindow::Click4)),
                     rows[5].AddTab("Español", BIND(window, LanguageSelectWindow::Click5))};
    // The group is made from the stored buttons, so m_Btns must be filled first.
    Toggle::Group({window.m_Btns.begin(), window.m_Btns.end()});
}
} // namespace

void BuildOptionWindows(SceneParts& scene)
{
    BuildOptionWindow(scene);
    BuildLanguageWindow(scene);
}
} // namespace cobalt
