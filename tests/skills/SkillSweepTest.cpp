#include "battle/base/MyCharManager.h"
#include "engine/scene/Time.h"
#include "skills/SkillArena.h"

namespace cobalt
{
namespace
{
class SkillSweep : public SkillArena
{
protected:
    void AddCrowd()
    {
        for (int i = 0; i < 20; ++i)
            AddMonster({static_cast<float>(-900 + 90 * i), static_cast<float>(-300 + 30 * (i % 7))}, 1e6);
        AddMonster({200, 200}, 1e6, MonsterRank::SubBoss);
        AddMonster({-300, -100}, 1e6, MonsterRank::Boss);
    }

    void CastEvery(int level)
    {
        for (int index = 0; index < MyStageSkillManager::kSkillCount; ++index)
        {
            Cast(index, level);
            game.Frames(1);
        }
    }

    /// Long enough for the longest timeline, and for the hero to be handed back.
    void LetThemEnd()
    {
        game.Wait(4);
        EXPECT_FALSE(base.m_isAttacking);
        EXPECT_FALSE(base.m_SkillCastingNoMove);
        EXPECT_GT(Time::Scale(), 0);
    }
};
} // namespace

TEST_F(SkillSweep, EverySkillIsRegistered)
{
    for (int index = 0; index < MyStageSkillManager::kSkillCount; ++index)
        EXPECT_NE(Main::m_MyStageSkillManager->Entry(index).As(), nullptr) << "Skill" << index;
}

TEST_F(SkillSweep, EverySkillCastsAtEveryLevelOnACrowdAnEmptyFieldAndAcrossAStageLoad)
{
    for (int level = 0; level <= 6; ++level)
    {
        SCOPED_TRACE(testing::Message() << "level " << level);
        AddCrowd();
        CastEvery(level);
        LetThemEnd();

        enemies.RemoveInstant();
        CastEvery(level);
        LetThemEnd();

        AddCrowd();
        CastEvery(level);
        stage.Load(StageType::Normal);
        LetThemEnd();
        enemies.RemoveInstant();
    }
}
} // namespace cobalt
