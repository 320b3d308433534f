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
    void ClickBanBtn();

    bool m_isUse = false;
    Ref<Label> m_MessageLabel;
    /// A copy, as the lists that lines are bound to drop their oldest entries.
    ChatData m_pNormalChatData;
};
} // namespace cobalt
