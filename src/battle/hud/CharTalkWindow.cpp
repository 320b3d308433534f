/*
 * Opens the base's speech bubble and takes it away again. Update picks remarks at random
 * intervals, and ShowTalk unfolds the bubble and schedules both steps of its end, Hide and then
 * Hide2. Until Hide2 clears m_isShow, neither Update nor ShowSpecialTalk starts another.
 */
#include "battle/hud/CharTalkWindow.h"

#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"

namespace cobalt
{
namespace
{
// Seconds.
constexpr int kShortestSilence = 20;
constexpr int kLongestSilence = 59;
constexpr float kFoldTime = 0.15f;
constexpr float kFoldAfter = 2;
constexpr float kGoneAfter = 3;
} // namespace

void CharTalkWindow::Update()
{
    if (!Main::m_StageWindow->m_isVisible)
        return;
    m_fTalkUpdateTime -= Time::Delta();
    if (m_fTalkUpdateTime > 0 || m_isShow)
        return;
    // Drawn anew even when the stage is not playing, so a remark that falls due then is dropped,
    // not put off.
    m_fTalkUpdateTime = float(Random::Range(kShortestSilence, kLongestSilence + 1));
    const auto& remarks = Tables().m_CTT;
    if (Main::m_StageManager->IsPlaying())
        ShowTalk(remarks[Random::Index(remarks.size())]->Talk.Current());
}

void CharTalkWindow::ShowTalk(std::string_view text)
{
    m_isShow = true;
    m_TalkText->SetText(text);
    m_TalkRoot->SetScale({1, 0});
    Tween::ScaleY(*m_TalkRoot, 1, kFoldTime).Eased(Ease::OutQuart);
    Tween::DelayedCall(GetNode(), kFoldAfter, [this] { Hide(); });
    // This must come after the fold has ended, at about 2.15 seconds, or the bubble would vanish
    // half folded.
    Tween::DelayedCall(GetNode(), kGoneAfter, [this] { Hide2(); });
    m_TalkRoot->SetActive(true);
}

void CharTalkWindow::ShowSpecialTalk(int message)
{
    if (!m_isShow)
        ShowTalk(ErrorList::GetErrorText(message));
}

void CharTalkWindow::Hide()
{
    Tween::ScaleY(*m_TalkRoot, 0, kFoldTime).Eased(Ease::OutQuart);
}

void CharTalkWindow::Hide2()
{
    m_isShow = false;
    m_TalkRoot->SetActive(false);
}
} // namespace cobalt
