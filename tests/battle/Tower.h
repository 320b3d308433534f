/*
 * Gives battle tests a running game and shortcuts that force a win or a loss, then wait for the
 * stage state that follows. The waits return false when their seconds run out, and the composite
 * steps turn that into a fatal assertion, which ends the helper it stands in.
 */
#pragma once

#include "battle/base/MyCharManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/StageManager.h"
#include "core/tables/Card.h"
#include "game/TestGame.h"

namespace cobalt
{

/// The first floor under way, with the means to win and lose at once.
class Tower : public testing::Test
{
protected:
    static StageManager& Stage() { return *Main::m_StageManager; }
    static int& Level(int card) { return Tables().m_CAD[card]->m_CurLevel; }

    static void KillAll()
    {
        // Not those of a wave that the last kill spawns.
        std::vector<MonsterCharManager*> living;
        Main::m_EnemyManager->ForEachLiving([&](MonsterCharManager& monster) { living.push_back(&monster); });
        // The hit is a hundred times full health: a monster with 500 takes 50,000.
        for (MonsterCharManager* monster : living)
            monster->AddDamage(monster->m_Stat->m_MaxHP * 100, "", "hometurretfire", false);
    }

    static void Lose()
    {
        Main::m_MyCharManager->AddDamage(Main::m_MyCharManager->m_Stat->m_MaxHP * 100, false, nullptr);
    }

    bool Reaches(STAGESTATE state, float mostSeconds = 10)
    {
        return game.WaitUntil([state] { return Stage().m_StageState == state; }, mostSeconds);
    }

    bool Opens(const std::string& window, float mostSeconds = 10)
    {
        return game.WaitUntil([&] { return game.IsOpen(window); }, mostSeconds);
    }

    void Enter(StageType kind)
    {
        Stage().Load(kind);
        ASSERT_TRUE(Reaches(STAGESTATE::PLAYING));
    }

    // Waits for the spawn state first: after Enter the stage is already PLAYING, so waiting for
    // that alone could succeed before the boss has arrived.
    void MeetBoss()
    {
        KillAll();
        ASSERT_TRUE(Reaches(STAGESTATE::SPAWN_NBOSS));
        ASSERT_TRUE(Reaches(STAGESTATE::PLAYING));
    }

    void BeatBoss()
    {
        MeetBoss();
        KillAll();
        ASSERT_TRUE(Reaches(STAGESTATE::KILLBOSS));
    }

    TestGame game = TestGame::InBattle();
};

} // namespace cobalt
