#pragma once

#include "engine/scene/Templates.h"

#include <optional>

namespace cobalt
{
class Label;
class Panel;
class Sprite;

/// One line of a stack of toasts. It slides in, stays two seconds and fades, whatever the time scale.
class RewardText final : public Component
{
public:
    void initialize(std::string_view text);
    void disapear();
    void Enable() { m_Enable = true; }
    void Disable();

    bool m_Enable = false;
    /// How many lines have come after it.
    int m_UpCnt = 0;
    Ref<Panel> m_MainPanel;
    Ref<Label> m_MessageLabel;
    Ref<Sprite> m_Bg;
};

/// A toast line that stays one second, in scaled time.
class MessageText final : public Component
{
public:
    void initialize(std::string_view text);
    void disapear();
    void Enable() { m_Enable = true; }
    void Disable();

    bool m_Enable = false;
    int m_UpCnt = 0;
    Ref<Panel> m_MainPanel;
    Ref<Label> m_MessageLabel;
};

/// The stack of short notices that need no answer. The newest is at the bottom. The stack stands where it covers
/// none of the buttons of the windows that are open.
class MessageTextManager final : public Component
{
public:
    void AddMessage(std::string_view text);

    Ref<Node> m_ShowRoot;
    /// What the stack keeps clear of: the buttons beneath these.
    std::vector<Ref<Node>> m_KeepClearOf;
    Prefab<RewardText> m_RewardTextPrefab;
    std::vector<Ref<RewardText>> m_MessageTextList;

private:
    void StandClearOfButtons();

    /// Where the stack stands when nothing is in its way.
    std::optional<float> m_Height;
};

/// A second, tighter stack, for rewards.
class RewardTextManager final : public Component
{
public:
    void AddRewardText(std::string_view text);
    void AddGold(double amount);
    void AddMITItem(int /*item*/, int /*count*/) {}

    Ref<Node> m_ShowRoot;
    Prefab<RewardText> m_RewardTextPrefab;
    std::vector<Ref<RewardText>> m_RewardTextList;
};
} // namespace cobalt
