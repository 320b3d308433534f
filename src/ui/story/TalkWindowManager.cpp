/*
 * Plays a story script one step at a time. Each tap reads lines into m_TalkWindowState until one
 * of them speaks, then picks the side, loads the step's animation and fills in the speaker. That
 * order matters, because ShowSpeaker writes to the place that ChooseSide has just selected. The
 * stage's m_isTalking flag goes up in OpenWindow and comes down when a tap finds no line left.
 */
#include "ui/story/TalkWindowManager.h"

#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/Trellis_IDManager.h"
#include "ui/framework/WindowPieces.h"

namespace cobalt
{
void TalkWindowRightFace::ShowWindow(bool show)
{
    m_isOpen = show;
    SetActive(show);
    m_NPCTalkSortOrderController->SetActive(show);
}

void TalkWindowManager::OpenWindow(const std::vector<std::string>& script, int backgroundIndex)
{
    // An empty script must return before m_isTalking is set, since no tap would follow to lower
    // it.
    if (script.empty())
        return;

    ClearPortraits();
    m_BgIndex = backgroundIndex;
    Main::m_StageManager->m_isTalking = true;
    m_CurTalkList = script;
    m_isVisible = true;
    m_CurCTT_SubIndex = 0;
    m_FirstOldCharIndexisSame = true;
    m_TalkWindowState.Reset();
    m_MainPanel->SetActive(true);
    ShowNextSpeech();
}

void TalkWindowManager::CloseWindow()
{
    if (!std::exchange(m_isVisible, false))
        return;
    m_MainPanel->SetActive(false);
    if (m_pCurAnimatorObj)
        m_pCurAnimatorObj->Destroy();
    ClearPortraits();
}

void TalkWindowManager::ShowNextSpeech()
{
    // The index passes the end when the last line is read, so the last speech stays until one more
    // tap. CloseWindow leaves m_isTalking alone, so it is lowered here.
    if (m_CurCTT_SubIndex >= m_CurTalkList.size())
    {
        CloseWindow();
        Main::m_StageManager->m_isTalking = false;
        return;
    }

    Main::m_SFXManager->PlaySound("talknext_touch");
    ReadUpToSpeech();
    ChooseSide();
    ShowAnimation();
    ShowSpeaker();
}

void TalkWindowManager::ReadUpToSpeech()
{
    TalkWindowState& step = m_TalkWindowState;
    // The required action holds for one step only; without this reset a mustNeedAction line would
    // apply to all later steps.
    step.m_CurTalkPassActionString = "mouseclick";
    step.m_CurTalkPassActionRequireCnt = 1;
    while (m_CurCTT_SubIndex < m_CurTalkList.size())
    {
        // The index moves on before the line is acted on, so the next tap starts behind the line
        // that spoke.
        const TalkWindowState::LineEffect effect = step.Apply(m_CurTalkList[m_CurCTT_SubIndex++]);
        const std::string background = "bg" + std::to_string(step.m_BgIndex);
        if (effect.changesBackground && Sprites::Exists(background))
            m_BGSprite->SetSprite(background);
        if (effect.speaks)
            return;
    }
}

void TalkWindowManager::ChooseSide()
{
    TalkWindowState& step = m_TalkWindowState;
    // m_OldCharIndex may still hold the last speaker of an earlier story, so the first step never
    // counts as a change of speaker.
    const bool isFirst = std::exchange(m_FirstOldCharIndexisSame, false);
    const bool isNewSpeaker = std::exchange(m_OldCharIndex, step.m_CharIndex) != step.m_CharIndex;
    // A new speaker takes the other place: after side 1 comes 1 - 1 = 0, then 1 again. The same
    // speaker stays put.
    if (isNewSpeaker && !isFirst)
        step.m_CharSide = 1 - step.m_CharSide;
    m_pCurTalkWindowRightFace = m_TalkWindowRightFace.at(step.m_CharSide);
}

void TalkWindowManager::ShowAnimation()
{
    m_TalkWindowState.m_SetAniName.clear();
    // Taking the name out keeps the next step from loading the same template again. A step that
    // names none leaves the running animation alone.
    const std::string path = std::exchange(m_TalkWindowState.m_LoadFileName, {});
    if (!Templates::Exists(path))
        return;
    if (m_pCurAnimatorObj)
        m_pCurAnimatorObj->Destroy();
    m_pCurAnimatorObj = Templates::Instantiate(path, *m_MainPanel);
}

void TalkWindowManager::ShowSpeaker()
{
    TalkWindowState& step = m_TalkWindowState;
    const TalkTable* speaker = Tables().Find_TKT_Table(step.m_CharIndex);
    step.m_CharName = speaker ? speaker->CharName.Current() : "";

    TalkWindowRightFace& face = *m_pCurTalkWindowRightFace;
    // The old portrait goes first, or portraits would pile up in the holder.
    Trellis_IDManager::ClearSubObj(*face.m_NPCTalkSortOrderController);
    AttachFaceObj(step.m_CharIndex, *face.m_NPCTalkSortOrderController);
    face.m_CharSortOrderController->UpdateSortOrder();
    face.m_CharName->SetText(step.m_CharName);
    face.m_Speech->SetText(step.m_Speech);

    m_TalkBoxFrameObj->SetActive(!step.m_Speech.empty());
    // At most one place is open, and none when the speech is empty.
    for (TalkWindowRightFace* place : m_TalkWindowRightFace)
        place->ShowWindow(place == &face && !step.m_Speech.empty());
}

void TalkWindowManager::AttachFaceObj(int speaker, Node& holder)
{
    const TalkTable* row = speaker == TalkWindowState::kNoSpeaker ? nullptr : Tables().Find_TKT_Table(speaker);
    if (row && Templates::Exists(row->ImageFileName))
        Templates::Instantiate(row->ImageFileName, holder);
}

void TalkWindowManager::ClearPortraits()
{
    for (const TalkWindowRightFace* place : m_TalkWindowRightFace)
        Trellis_IDManager::ClearSubObj(*place->m_NPCTalkSortOrderController);
}
} // namespace cobalt
