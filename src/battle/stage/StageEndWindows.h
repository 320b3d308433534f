#pragma once

#include "battle/stage/StageTypes.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace cobalt
{

class CharListSlot;
class CharSortOrderController;
class Label;

/// Says that a stage's time has run out, and leads back to the tower.
class TimeOverWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickEnd();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Label> m_DieingMessageLabel;
};

/// What the end of a run tells the player. Texts are in the player's language; an empty one is not shown.
struct ModeResult
{
    RunOutcome outcome = RunOutcome::Lost;
    /// What happened, in a sentence.
    std::string happened;
    /// The level, score or count that the run reached.
    std::string reached;
    /// The best so far, where the mode keeps one.
    std::string best;
    /// The jewels that the run earned.
    double jewels = 0;
    /// What else it earned.
    std::string otherEarnings;
    /// Where the mode has a ranking: opens it over the result, tells whether it is still open, and closes it.
    std::function<void()> openRanking;
    std::function<bool()> rankingIsOpen;
    std::function<void()> closeRanking;
};

/// Says how a run of a mode ended: what happened, how far it went, the best so far and what it earned, and leads back
/// to the floor of the tower that the player left. Its ranking may be looked at on the way: the result comes back when
/// the ranking is closed, for nothing else leads on from the end of a run. A new run closes it.
class ModeResultWindow final : public Component
{
public:
    void OpenWindow(ModeResult result);
    void CloseWindow();
    /// Back to the tower.
    void ClickEnd();
    void ClickRanking();

    bool m_isVisible = false;
    /// The result has not been taken leave of yet: it may be hidden behind its ranking.
    bool m_isPending = false;
    Ref<Node> m_MainPanel;
    Ref<Label> m_HappenedLabel;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_BestLabel;
    Ref<Node> m_JewelsRoot;
    Ref<Label> m_JewelsLabel;
    Ref<Label> m_OtherEarningsLabel;
    Ref<Node> m_NothingEarnedObj;
    Ref<Node> m_RankingBtnObj;

private:
    void Update() override;
    void Show();

    ModeResult m_Result;
};

/// Shows the hero that a cleared floor has given, and leads on to the next floor.
class NormalStageClearWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickNextStage();
    void UpdateGotchaCharInfo(int charIndex);

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    /// Shown on the floors that raise the hero's level.
    Ref<Node> m_StatRoot;
    Ref<Label> m_GotchaFloorLabel;
    Ref<Node> m_ModelingRoot;
    Ref<CharSortOrderController> m_CharSortOrderController;
    Ref<CharListSlot> m_GotchaCharListSlot;
    Ref<Node> m_NewObj;
    Ref<Label> m_NameLabel;
};

} // namespace cobalt
