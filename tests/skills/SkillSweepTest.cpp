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
        // The skills that strike the base's own target find one.
        base.m_CurTarget = enemies.m_EnemyCharList[3];
    }

    /// Takes away all that a cast left: monsters, fields, units.
    void ClearField()
    {
        enemies.RemoveInstant();
        stage.ClearFieldAbnormal();
        stage.m_DummmyRoot->DestroyChildren();
        game.Frames(1);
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

// Alone, so that no other cast's end step can hand the base back for it.
TEST_F(SkillSweep, EachSkillAloneHandsTheBaseBackAtEveryLevelOnACrowdAndOnAnEmptyField)
{
    for (const bool crowd : {true, false})
    {
        for (int index = 0; index < MyStageSkillManager::kSkillCount; ++index)
        {
            for (int level = 0; level <= 6; ++level)
            {
                SCOPED_TRACE(testing::Message() << "Skill" << index << " at level " << level
                                                << (crowd ? " on a crowd" : " on an empty field"));
                if (crowd)
                    AddCrowd();
                base.m_isAttacking = base.m_SkillCastingNoMove = false;
                Cast(index, level);
                // The longest timeline, the burning shots at level 5, ends at 190/60 s.
                game.Wait(3.3f);
                EXPECT_FALSE(base.m_isAttacking);
                EXPECT_FALSE(base.m_SkillCastingNoMove);
                EXPECT_FLOAT_EQ(Time::Scale(), 1);
                ClearField();
            }
        }
    }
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
