/*
 * Builds the message box, two stacks of passing text lines and the gold panel. The message box is
 * built and published first, because the toasts are then given its node among those to keep clear
 * of. Both stacks share one line builder, which they hold as a function to call for new lines.
 */
#include "scene/theme/WindowFrame.h"
#include "scene/ui/UiScene.h"
#include "ui/framework/Trellis_IDManager.h"
#include "ui/messages/GoldPanel.h"
#include "ui/messages/MessageBoxManager.h"
#include "ui/messages/Toasts.h"

namespace cobalt
{
namespace
{
void BuildMessageBox(SceneParts& scene)
{
    auto& box = Publish(scene.main.temp_MessageBoxManager, scene.messages.AddChild("Box"));
    WindowFrame frame(box, caption::Notice, {}, 420, 560);
    box.m_MainPanel = frame.panel;
    box.m_PanelShowManager = frame.SlidesUp();

    const Box buttons = frame.body.CutBottom(theme::ButtonHeight, theme::Margin);
    const std::vector<Box> halves = buttons.Columns(2, theme::Margin);
    // No and Yes split the strip, and OK is laid over the middle of the same strip, so showing all
    // three at once would stack them. OK is bound to ClickYes, so it takes the same path as Yes.
    box.m_NoBtn = halves[0].AddButton(Tone::Grey, caption::No, BIND(box, MessageBoxManager::ClickNo)).button;
    box.m_YesBtn = halves[1].AddButton(Tone::Green, caption::Yes, BIND(box, MessageBoxManager::ClickYes)).button;
    box.m_OKBtn =
        buttons.Inset(120, 0).AddButton(Tone::Blue, caption::Ok, BIND(box, MessageBoxManager::ClickYes)).button;
    box.m_Exp = frame.body.AddSurface(Surface::Well, theme::Margin).AddLabel(theme::Body.Sized(26));
}

RewardText& BuildToastLine(Node& node)
{
    auto& line = node.Add<RewardText>();
    const Box box(node, {600, 42});
    line.m_MainPanel = node.Add<Panel>();
    line.m_Bg = box.AddSprite("ui_toast");
    line.m_MessageLabel = box.Inset(14, 2).AddLabel(theme::Body.Sized(22));
    return line;
}

// Works for any stack type that has m_ShowRoot and m_RewardTextPrefab. The two callers pass 240
// and -200, which puts their roots 440 apart.
template <class Stack>
void BuildToastStack(Stack& stack, float height)
{
    stack.m_ShowRoot = stack.GetNode().AddChild("Lines", {0, height});
    stack.m_RewardTextPrefab = BuildToastLine;
}

void BuildGoldPanel(SceneParts& scene)
{
    auto& goldPanel = AddComponentNode<GoldPanel>(scene.windows);
    Box panel = Box::Screen(goldPanel.GetNode()).Anchored({0, 0.8f}, {600, 76}).HiddenGroup("Panel");
    panel.GetNode().Add<Trellis_ID>(GoldPanel::kPanelId);

    Box row = panel.AddSurface(Surface::Raised);
    const auto tag = [](Component& widget, GoldPanel::Id id) { widget.GetNode().Add<Trellis_ID>(id); };
    // Name and jewels are cut from the left in turn and the add button from the right, so the
    // stones get what is left between them.
    tag(row.CutLeft(190).AddLabel(theme::Body.Left().OneLine()), GoldPanel::kNickNameId);
    tag(row.CutRight(theme::SmallestControl).AddButton(Tone::Green, "+", {}).button, GoldPanel::kAddButtonId);
    tag(row.CutLeft(160).AddAmount(IconOf(Currency::Jewel)), GoldPanel::kJewelId);
    tag(row.AddAmount(IconOf(Currency::Stone)), GoldPanel::kPointId);
}
} // namespace

void BuildMessages(SceneParts& scene)
{
    BuildMessageBox(scene);
    auto& toasts = Publish(scene.main.temp_MessageTextManager, scene.messages);
    BuildToastStack(toasts, 240);
    // The message box is listed by its own node because it shares the parent scene.messages with
    // the toasts.
    toasts.m_KeepClearOf = {scene.windows, scene.fullScreen, scene.system,
                            scene.main.temp_MessageBoxManager->GetNode()};
    BuildToastStack(Publish(scene.main.temp_RewardTextManager, scene.messages), -200);
    BuildGoldPanel(scene);
}
} // namespace cobalt
