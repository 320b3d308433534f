#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace cobalt
{
class Label;

/// The speech bubble in which the base makes a remark now and then.
class CharTalkWindow final : public Component
{
public:
    void ShowTalk(std::string_view text);
    /// A message of the message table, unless a bubble is up.
    void ShowSpecialTalk(int message);
    /// Folds the bubble.
    void Hide();
    /// Takes the folded bubble away.
    void Hide2();

    Ref<Node> m_TalkRoot;
    Ref<Label> m_TalkText;
    bool m_isShow = false;
    float m_fTalkUpdateTime = 5;

private:
    void Update() override;
};
} // namespace cobalt
