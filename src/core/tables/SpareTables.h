#pragma once

#include "core/Language.h"

#include <string>
#include <vector>

// Records for which there is no table yet.

namespace cobalt
{

/// A category of a list.
struct CategoryTable
{
    int m_Index = 0;
    std::string m_Name;
    std::string m_BackSpriteName;
    std::string m_FrontSpriteName;
    int m_isShow = 0;
};

/// An enemy with a translated name.
struct EnemyTable
{
    int m_Index = 0;
    int m_iElementType = 0;
    LocalizedText m_Name;
    std::string m_FaceSpriteFileName;
    std::string m_AtkEfffectFileName;
    std::string m_ModelingFileName;
};

/// A dungeon with one enemy and its drops.
struct SpecialDungeonTable
{
    int m_Index = 0;
    int m_iEnemyIndex = 0;
    int m_iEnemyLevel = 0;
    int m_iNeedPoint = 0;
    std::vector<int> m_DropItemIndex;
    int m_iDropPoint = 0;
};

/// An illustrated encounter.
struct DateTable
{
    int m_Index = 0;
    LocalizedText m_DateName;
    std::string m_ImageFileName;
    int m_ShowPercent = 0;
};

/// A remark of one kind of character.
struct CharTalk
{
    int m_CharTypeIndex = 0;
    std::string m_Message;
};
} // namespace cobalt
