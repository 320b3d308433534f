#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class Sprite;
struct CHTTable;

/// A character's cell: its skill's face and name in the frame of its grade. In the characters window's list and in
/// its deck slots it selects the character; elsewhere it only shows one.
class CharListSlot final : public Component
{
public:
    void SetData(CHTTable* character);
    /// Kept for the summons, which refresh the list: a cell shows nothing that changes.
    void UpdateWindow() {}
    void ClickBtn();

    bool m_isUse = false;
    CHTTable* m_pChar = nullptr;
    /// A cell of the list, as against one in a deck slot.
    bool m_isInven = false;

    Ref<Label> NameLabel;
    Ref<Sprite> m_CharFaceSprite;
    /// The grade's frame.
    Ref<Sprite> m_CharElementSprite;
    Ref<Sprite> m_CharGradeSprite;
    Ref<Label> m_strGradeLabel;
    Ref<Sprite> m_ElementSprite;
    Ref<Node> m_SelectFrameObj;
    /// Covers a character that is not owned. Optional.
    Ref<Node> m_LockObj;
};

/// One grade of a character's skill, lit while the character's level is in that grade's band.
class CharSkillSlot final : public Component
{
public:
    /// A skill row of -1 hides the line.
    void SetData(int skill, int grade, int characterLevel);

    const struct SkillTable* m_pSKT = nullptr;
    int m_SkillLevel = 1;
    Ref<Sprite> m_SkillIcon;
    Ref<Label> m_SkillName;
    Ref<Label> m_Explain;
};

/// The skill grade, 1 to 5, of a character level.
int SkillGradeAt(int level);

/// The element's mark: light for 0, dark otherwise.
const char* ElementSprite(int element);
} // namespace cobalt
