/*
 * Builds the windows that pay the player out after a floor, after time away and for reward points,
 * and publishes the advertisements' controller beside them. Each builder publishes its window,
 * carves a box into pieces from the edges inwards, and stores the labels and nodes that the window
 * fills in later. The order of the cuts is the layout: whatever is added last gets the space that
 * remains.
 */
#include "scene/economy/ResultLayout.h"

#include "economy/ads/AdmobRewardAds.h"
#include "economy/rewards/ReInWindow.h"
#include "economy/rewards/RewardWindow.h"
#include "scene/theme/Flourishes.h"
#include "scene/theme/WindowFrame.h"
#include "ui/framework/WindowCloser.h"

namespace cobalt
{
namespace
{

constexpr Caption kFloorCleared{20224};
constexpr Caption kAdBonus{20225};
constexpr Caption kAutoClaim{20226};
constexpr Caption kWelcomeBack{20227};
constexpr Caption kDoubleIt{20228};
constexpr Caption kRestReward{20229};

/// A prize in a burst of light, with its amount beneath. Returns the amount's label.
Label& AddPrize(Box place, std::string_view picture, float burstSize)
{
    // The place is a copy, so this cut does not shrink the caller's box. The burst is centred on
    // what lies above the amount and may be far larger than the place: 900 in a strip of 320 for a
    // cleared floor.
    const Box amount = place.CutBottom(72, 0);
    AddSunburst(place.Centred(Vec2(burstSize)), theme::Gold.Faded(0.8f));
    place.AddSprite(picture).GetNode().Add<PopIn>();
    return amount.AddLabel(theme::Banner);
}

void BuildStageResult(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_RewardWindow, scene.windows);
    const Box screen = FramelessWindow(window);
    window.m_MainPanel = screen.GetNode();

    Box body = screen.Centred({580, 950}).Moved({0, -60});
    // The gap is where the toast of the card that was just taken stands.
    const Box headline = body.CutTop(120, 70);
    window.m_RewardRubyLabel = AddPrize(body.CutTop(320), "ui_treasure", 900);
    // The headline is cut before the prize but filled after it, so the ribbon comes later than the
    // burst, which spreads well beyond its own strip.
    AddRibbon(headline, kFloorCleared);

    const ButtonParts gold =
        body.CutBottom(theme::ButtonHeight)
            .Inset(140, 0)
            .AddButton(Tone::Grey, IconOf(Currency::Gold), "0", BIND(window, RewardWindow::ClickGetGold));
    // The whole button is kept besides its label, so the window can take the gold offer away and
    // not just blank its number.
    window.m_GoldRoot = gold.button.GetNode();
    window.m_RewardGoldLabel = gold.label;

    // Takes all that is left between the prize and the gold button, so a change to either changes
    // the height of this card.
    Box card = body.AddSurface(Surface::Raised, 20);
    window.m_ResultTalkLabel = card.CutTop(44).AddLabel(theme::Heading);
    Box bonus = card.CutTop(64, theme::Margin).AddSurface(Surface::Well, theme::Margin).Inset(0, -6);
    bonus.CutLeft(190).AddLabel(theme::Quiet.Left(), kAdBonus);
    window.m_MulLabel = bonus.AddLabel(theme::Heading.Sized(30).Right().OneLine());

    Box buttons = card.CutTop(96, theme::Margin);
    buttons.CutLeft(200).AddButton(Tone::Blue, caption::Claim, BIND(window, RewardWindow::ClickGetRuby));
    // The text is a starting value; the label is kept so that the window can write the real
    // multiple.
    window.m_AdsRewardMultipleLabel =
        buttons.AddButton(Tone::Gold, "menu_ad", "×2", BIND(window, RewardWindow::ClickGetRuby_Ads)).label;

    window.m_AutoPassGauge = card.CutBottom(22).AddBar(theme::Green);
    // Centred in what the cuts above and the gauge below have left, so it moves when any of them
    // changes height.
    window.m_AutoPassToggle = card.Centred({280, theme::SmallestControl}).Moved({36, 0}).AddCheckBox(kAutoClaim);
    window.m_AutoPassToggle->SetName(NAME_OF(RewardWindow::m_AutoPassToggle));
    window.m_TapGuard = AddTapGuard(screen);
}

void BuildWelcomeBack(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_ReInWindow, scene.windows);
    // No close handler is given here, unlike for the reward points below, so the window offers the
    // two claim buttons.
    WindowFrame frame(window, kWelcomeBack, {}, 600, 560);
    window.m_MainPanel = frame.panel;

    window.m_PassTimeLabel = frame.body.CutTop(44).AddLabel(theme::Body);
    Box buttons = frame.body.CutBottom(88, theme::Margin);
    // The buttons must be cut off first. AddPrize works on a copy of the body and would otherwise
    // spread the prize over their place as well.
    window.m_RubyLabel = AddPrize(frame.body, "ui_treasure", 400);
    buttons.CutLeft(200).AddButton(Tone::Blue, caption::Claim, BIND(window, ReInWindow::ClickNormalRewardBtn));
    buttons.AddButton(Tone::Gold, "menu_ad", kDoubleIt, BIND(window, ReInWindow::ClickAdsBtn));
}

void BuildRewardPoints(SceneParts& scene)
{
    auto& window = Publish(scene.main.temp_RewardPointWindow, scene.windows);
    WindowFrame frame(window, kRestReward, BIND(window, RewardPointWindow::CloseWindow), 480, 480);
    window.m_MainPanel = frame.panel;

    // Cut before the prize for the same reason: the picture and its amount use all the rest.
    frame.body.CutBottom(theme::ButtonHeight, theme::Margin)
        .AddButton(Tone::Gold, caption::Claim, BIND(window, RewardPointWindow::ClickGetPoint));
    window.m_RewardPointLabel = AddPrize(frame.body.Inset(0, theme::Margin), "menu_gold", 280);
}

} // namespace

void BuildResultWindows(SceneParts& scene)
{
    Publish(scene.main.temp_AdmobRewardAds, scene.services);
    BuildStageResult(scene);
    BuildWelcomeBack(scene);
    BuildRewardPoints(scene);
}

} // namespace cobalt
