#pragma once

#include "engine/scene/Component.h"
#include "ui/chat/ChatData.h"

namespace cobalt
{
class Label;

/// One line of the chat, in its window or on the HUD.
class NormalChatLine final : public Component
{
public:
    void SetData(const ChatData& chat);

    /// The line as it is shown: a player's name in the colour the game gave it, and what the player typed as it stands.
    /// A player's line that does not begin as the game begins one is shown whole as it stands.
    static std::string Shown(const ChatData& chat);
    void ClickBanBtn();

    bool m_isUse = false;
    Ref<Label> m_MessageLabel;
    /// Shown only on what another player said: a notice has no sender, and no one bans themselves. Absent in the HUD.
    Ref<Node> m_BanBtnObj;
    /// A copy, as the lists that lines are bound to drop their oldest entries.
    ChatData m_pNormalChatData;
};
} // namespace cobalt
