#pragma once

#include "engine/scene/Component.h"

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

/// Says that a run of a dungeon is over, with the level that it reached and the jewels that it earned, and leads back
/// to the tower. A repeat that starts the next run closes it.
class RunOverWindow final : public Component
{
public:
    void OpenWindow(int level, double jewels);
    void CloseWindow();
    void ClickEnd();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_JewelsLabel;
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
