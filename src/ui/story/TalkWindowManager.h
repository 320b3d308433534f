#pragma once

#include "engine/scene/Component.h"
#include "ui/story/TalkWindowState.h"

namespace cobalt
{
class CharSortOrderController;
class Label;
class Sprite;

/// One of the dialogue's two places for a speaker: portrait, name and speech.
class TalkWindowRightFace final : public Component
{
public:
    void ShowWindow(bool show);
    bool isShow() const { return m_isOpen; }

    bool m_isOpen = false;
    Ref<Label> m_Speech;
    Ref<Label> m_CharName;
    /// Holds the portrait.
    Ref<Node> m_NPCTalkSortOrderController;
    Ref<CharSortOrderController> m_CharSortOrderController;
};

/// Plays a floor's story, a speech to a tap. The stage holds its timed steps until the last tap closes it.
class TalkWindowManager final : public Component
{
public:
    /// A script without lines opens nothing.
    void OpenWindow(const std::vector<std::string>& script, int backgroundIndex);
    void CloseWindow();
    void ClickBtn() { ShowNextSpeech(); }
    void ShowNextSpeech();
    void AttachFaceObj(int speaker, Node& holder);

    bool m_isVisible = false;
    std::vector<std::string> m_CurTalkList;
    /// The next line to read.
    size_t m_CurCTT_SubIndex = 0;
    TalkWindowState m_TalkWindowState;
    /// The last step's speaker.
    int m_OldCharIndex = 0;
    /// No step has had a speaker yet.
    bool m_FirstOldCharIndexisSame = true;
    int m_BgIndex = 0;
    Ref<TalkWindowRightFace> m_pCurTalkWindowRightFace;
    Ref<Node> m_pCurAnimatorObj;

    Ref<Node> m_MainPanel;
    std::array<Ref<TalkWindowRightFace>, 2> m_TalkWindowRightFace;
    Ref<Node> m_TalkBoxFrameObj;
    Ref<Sprite> m_BGSprite;

private:
    void ReadUpToSpeech();
    void ChooseSide();
    void ShowAnimation();
    void ShowSpeaker();
    void ClearPortraits();
};
} // namespace cobalt
