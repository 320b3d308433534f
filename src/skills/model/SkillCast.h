#pragma once

#include "engine/scene/Task.h"
#include "engine/tween/Tween.h"

#include <initializer_list>
#include <string_view>

namespace cobalt
{
class Node;
struct SkillTable;

/// One step of a skill's timeline: a method of the skill, called so many sixtieths of a second after the press.
template <class Skill>
struct CastStep
{
    float sixtieths;
    void (Skill::*step)();
};

/// How a press takes the hero.
enum class Hold
{
    /// The hero's attack and movement wait until the end step.
    AttackAndPlace,
    /// Only its attack waits; the skill holds it in place from its first step.
    AttackOnly,
    /// The hero is not held at all.
    Nothing
};

/// What every skill component holds: its row, its two effects, and the steps that a press runs through. A skill's
/// own class says only what its strike does, and which timeline, sounds and hold it has.
class SkillCast
{
public:
    SkillTable* m_pSKT = nullptr;
    /// Shown while the skill is cast; either may be absent.
    Ref<Node> m_CastingEffect;
    /// Shown when it strikes.
    Ref<Node> m_SkillEffect;

    /// The skill's level, L.
    int Level() const;

    /// The first half of a press: holds the hero and plays the start sounds.
    void Begin(Hold hold = Hold::AttackAndPlace, std::initializer_list<std::string_view> sounds = {}) const;

    /// The timeline's first step: restarts the casting effect, schedules the steps on the skill's own node, and ends
    /// a frame later.
    template <class Skill>
    Task Timeline(Skill& skill, std::initializer_list<CastStep<Skill>> steps)
    {
        return Run(skill.GetNode(), Bind(skill, steps));
    }

    /// Hides the casting effect and restarts the skill effect.
    void StartSkillEffect() const;
    /// Each half of that, for the timelines that take them apart.
    void HideCastingEffect() const;
    void RestartSkillEffect() const;
    /// Hides the skill effect and hands the hero back.
    void SkillAttackEnd() const;
    /// Hands the hero back, for an end step whose strike effect plays out by itself.
    static void HandBack();

    /// The hero's attack times a factor, at the moment of the blow.
    static double Damage(double factor);

    /// Shows the skill as running for that long on its bar button and, if asked, in the HUD's list.
    void ShowAsRunning(float seconds, bool listInHud = false) const;

private:
    struct Bound
    {
        float seconds;
        std::function<void()> call;
    };

    template <class Skill>
    static std::vector<Bound> Bind(Skill& skill, std::initializer_list<CastStep<Skill>> steps)
    {
        std::vector<Bound> bound;
        for (const CastStep<Skill>& step : steps)
            bound.push_back({step.sixtieths / 60, [&skill, method = step.step] { (skill.*method)(); }});
        return bound;
    }

    Task Run(Node& owner, std::vector<Bound> steps) const;
};

/// The usual timeline: the effect at 30, the strike at 35 and the end at 55 sixtieths of a second.
template <class Skill>
constexpr std::initializer_list<CastStep<Skill>> kStandardTimeline = {
    {30, &Skill::StartSkillEffect}, {35, &Skill::SkillAttack1}, {55, &Skill::SkillAttackEnd}};

/// The timeline of a skill that only lays what strikes for it: the strike at 35 and the end at 55.
template <class Skill>
constexpr std::initializer_list<CastStep<Skill>> kLayingTimeline = {{35, &Skill::SkillAttack1},
                                                                    {55, &Skill::SkillAttackEnd}};
} // namespace cobalt
