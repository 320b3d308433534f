#include "scene/core/CoreScene.h"

#include "core/FileIO.h"
#include "core/Guidance.h"
#include "core/LobbyManager.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Fonts.h"
#include "engine/widgets/Input.h"
#include "scene/theme/Box.h"
#include "server/PHPServerLayer.h"
#include "server/PHPServerLayerSubServer.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/messages/GoldText.h"

namespace cobalt
{
namespace
{
/// Gives Han characters the forms of the player's language.
class ScriptOfLanguage final : public Component
{
    void LateUpdate() override
    {
        using enum Fonts::Script;
        constexpr std::array kByLanguage{Korean, Korean, Japanese, SimplifiedChinese, TraditionalChinese, Korean};
        Fonts::SetScript(kByLanguage.at(CurrentLanguage()));
    }
};

/// Shows the busy overlay only once a request is slow, so that a quick one neither flickers nor swallows a tap.
class SlowToAppear final : public Component
{
    void OnEnable() override
    {
        Panel& panel = *GetNode().Get<Panel>();
        panel.SetAlpha(0);
        panel.Fade(0, 1, 0.2f).Delay(0.4f).Unscaled();
    }

    void OnDisable() override { Tween::Cancel(GetNode()); }
};

Node& BuildBusyOverlay(Node& parent)
{
    const Box overlay = Box::Screen(parent).HiddenGroup("Busy");
    overlay.GetNode().Add<Panel>();
    overlay.GetNode().Add<SlowToAppear>();
    overlay.AddBlocker();
    overlay.Add<Fill>(theme::Ink.Faded(0.45f));
    Node& spinner = overlay.Centred({88, 88}).AddSprite("ui_spinner").GetNode();
    Tween::Rotate(spinner, -360, 0.9f).Repeat(LoopMode::Loop).Unscaled();
    return overlay.GetNode();
}

void BuildServerLink(SceneParts& scene)
{
    const Settings& settings = Application::Current().platform.settings;
    auto& link = Publish(scene.main.temp_PHPServerLayer, scene.services);
    link.Server1 = settings.server;
    link.Server1_temp = settings.alternateServer;
    link.tempkey = settings.key;
    link.m_CurUseSubServer = settings.backupServer.empty();
    link.m_LoadingPanel = BuildBusyOverlay(scene.system);

    auto& backup = Publish(scene.main.temp_PHPServerLayerSubServer, scene.services);
    backup.Server1_temp = settings.backupServer;
    backup.tempkey = settings.backupKey;
}

GoldText& BuildGoldText(Node& node)
{
    auto& text = node.Add<GoldText>();
    text.m_Panel = node.Add<Panel>();
    text.m_GoldText = Box(node, {190, 28}).AddLabel(theme::Overlay);
    return text;
}

ValueController& BuildCurrency(const Box& place, Currency currency, bool entersFromLeft)
{
    const Box holder = place.Group("Currency");
    auto& counter = holder.GetNode().Add<ValueController>();

    Box panel = holder.HiddenGroup("Panel");
    counter.m_MainPanel = panel.GetNode();
    auto& show = panel.GetNode().Add<PanelShowManager_Side>();
    show.m_isLeftShow = entersFromLeft;
    show.m_BlackBGPanel = panel.GetNode().Add<Panel>();
    counter.m_PanelShowManager_Side = show;

    auto& floating = holder.GetNode().Add<GoldTextManager>();
    floating.m_ShowRoot = panel.Moved({0, -62}).Group("Changes").GetNode();
    floating.m_GoldTextPrefab = BuildGoldText;
    counter.m_GoldTextManager = floating;

    panel.Inset(4, 3).Moved({4, 0}).AddSurface(Surface::Well);
    counter.m_Root = panel.CutLeft(38, 0).AddSprite(IconOf(currency)).GetNode();
    // A big amount is written whole, in smaller type where the box needs it.
    TextStyle amount = theme::Overlay.Sized(20).Right().OneLine();
    amount.smallestSize = 11;
    counter.m_Label = panel.Inset(3, 0).Moved({-3, 0}).AddLabel(amount);
    return counter;
}

constexpr double kStartSilver = 5000;
constexpr int kPlayerLevel = 1;

void BuildPlayer(SceneParts& scene)
{
    auto& user = Publish(scene.main.temp_UserData, scene.services);
    Box bar = Box::Screen(scene.currencies).CutTop(theme::CurrencyBarHeight).Inset(6, 8);
    user.m_Gold = BuildCurrency(bar.CutLeft(156, 4), Currency::Gold, true);
    user.m_Jewel = BuildCurrency(bar.CutLeft(144, 4), Currency::Jewel, true);
    user.m_Silver = BuildCurrency(bar.CutLeft(112, 4), Currency::Silver, false);
    user.m_Stone = BuildCurrency(bar.CutLeft(100, 4), Currency::Stone, false);
    user.m_Ticket = BuildCurrency(bar, Currency::Ticket, false);
    // Prices are written in plain digits, so what they are paid from is too.
    user.m_Jewel->m_NormalNumber = true;
    user.m_Silver->m_NormalNumber = true;

    // Nothing credits silver, and the player level never rises: with these, a new player can learn and level pets
    // and passives.
    user.m_Silver->m_Value = kStartSilver;
    user.m_CurLevel = kPlayerLevel;

    user.m_SkillDeckList.fill(-1);
    user.m_PetDeckList.fill(-1);
    user.m_CharDeckList.fill(-1);
}
} // namespace

void BuildCore(SceneParts& scene)
{
    // First, so that the message table is loaded before any caption is shown, and the tables before any other Start.
    BuildPlayer(scene);
    Publish(scene.main.temp_GameTableManager, scene.services);

    Publish(scene.main.temp_LobbyManager, scene.services);
    Publish(scene.main.temp_FileIO, scene.services);
    Publish(scene.main.temp_SFXManager, scene.services);
    Publish(scene.main.temp_TutorialManager, scene.services);
    Publish(scene.main.temp_MissionManager, scene.services);
    BuildServerLink(scene);

    AddComponentNode<ScriptOfLanguage>(scene.services);
    Input::Current().SetClickFeedback([] { Main::m_SFXManager->PlaySound("ui_click"); });
}
} // namespace cobalt
