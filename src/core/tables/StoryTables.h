#pragma once

#include "core/Language.h"

#include <string>
#include <vector>

// The records of dialogue and sound. Each lists its columns first, in the order of its file, and then, after a blank
// line, what the game keeps on the row while it runs.

namespace cobalt
{
class RowReader;

/// A speaker or a background of the story (TKT).
struct TalkTable
{
    int m_Index = 0; ///< The id that story lines use.
    int m_ShowList = 0;
    int m_isBG = 0;
    int m_UnLockLevel = 0;
    std::string ImageFileName;
    LocalizedText CharName;
    std::string m_IconFileName;
};

/// A story scene (STT).
struct StoryTable
{
    int m_Index = 0;
    std::string m_Help1;
    int m_ShowStageIndex = 0; ///< The floor on which it plays.
    std::string m_Help2;
    Localized<std::vector<std::string>> Talk; ///< The lines of the script.

    int m_isSaw = 0;
};

/// A remark that the base makes in battle (CTT).
struct CharTalkTable
{
    int m_iIndex = 0;
    LocalizedText Talk;
};

/// A sound or a tune (SDT).
struct SoundDataTable
{
    int m_iIndex = 0;
    std::string m_SoundFileName;
    int m_isBGM = 0;
    float m_fDefaultVolume = 0;
};

void ReadRow(RowReader& cells, TalkTable& row);
void ReadRow(RowReader& cells, StoryTable& row);
void ReadRow(RowReader& cells, CharTalkTable& row);
void ReadRow(RowReader& cells, SoundDataTable& row);
} // namespace cobalt
