#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace cobalt
{
class SkillSlot;
struct SkillTable;

/// Holds a skill component of any class that has `SetData(SkillTable*)` and `UseSkill()`. An empty one does nothing.
class SkillEntry
{
public:
    template <class Skill>
    void Hold(Skill& skill)
    {
        m_Skill = skill;
        m_SetData = [](Component& held, SkillTable* row) { static_cast<Skill&>(held).SetData(row); };
        m_UseSkill = [](Component& held) { static_cast<Skill&>(held).UseSkill(); };
    }

    /// The component, or null when it is not of that class.
    template <class Skill = Component>
    Skill* As() const
    {
        return dynamic_cast<Skill*>(m_Skill.Get());
    }

    void SetData(SkillTable* row) const;
    void UseSkill() const;

private:
    Ref<Component> m_Skill;
    void (*m_SetData)(Component&, SkillTable*) = nullptr;
    void (*m_UseSkill)(Component&) = nullptr;
};

/// The registry of the skills: one component for each row of the skill table, through which every button fires.
/// The scene fills it: `registry.Entry(10).Hold(node.Add<Skill10>())`.
class MyStageSkillManager final : public Component
{
public:
    static constexpr int kSkillCount = 88;

    /// Throws for an index that no skill has.
    SkillEntry& Entry(int index);
    /// An index that no skill has fires nothing.
    void UseSkill(int index);

    /// Binds every component to its row.
    void UpdateWindow();
    /// Makes the bar's skills ready.
    void Reset();
    void UpdateSkillAuttoToggle();
    void UpdateDefaultSkillAuttoToggle() {}

    std::array<Ref<SkillSlot>, 6> m_SkillSlot;
    SkillEntry m_Skill0, m_Skill1, m_Skill2, m_Skill3, m_Skill4, m_Skill5, m_Skill6, m_Skill7, m_Skill8, m_Skill9,
        m_Skill10, m_Skill11, m_Skill12, m_Skill13, m_Skill14, m_Skill15, m_Skill16, m_Skill17, m_Skill18, m_Skill19,
        m_Skill20, m_Skill21, m_Skill22, m_Skill23, m_Skill24, m_Skill25, m_Skill26, m_Skill27, m_Skill28, m_Skill29,
        m_Skill30, m_Skill31, m_Skill32, m_Skill33, m_Skill34, m_Skill35, m_Skill36, m_Skill37, m_Skill38, m_Skill39,
        m_Skill40, m_Skill41, m_Skill42, m_Skill43, m_Skill44, m_Skill45, m_Skill46, m_Skill47, m_Skill48, m_Skill49,
        m_Skill50, m_Skill51, m_Skill52, m_Skill53, m_Skill54, m_Skill55, m_Skill56, m_Skill57, m_Skill58, m_Skill59,
        m_Skill60, m_Skill61, m_Skill62, m_Skill63, m_Skill64, m_Skill65, m_Skill66, m_Skill67, m_Skill68, m_Skill69,
        m_Skill70, m_Skill71, m_Skill72, m_Skill73, m_Skill74, m_Skill75, m_Skill76, m_Skill77, m_Skill78, m_Skill79,
        m_Skill80, m_Skill81, m_Skill82, m_Skill83, m_Skill84, m_Skill85, m_Skill86, m_Skill87;
};
} // namespace cobalt
