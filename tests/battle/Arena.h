#pragma once

#include "battle/allies/Dummy.h"
#include "battle/base/MainTurret.h"
#include "battle/base/MainTurretManager.h"
#include "battle/base/MyCharManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/BattleMapManager.h"
#include "battle/stage/StageManager.h"
#include "engine/physics/Physics.h"
#include "game/TestGame.h"
#include "scene/battle/ActorTemplates.h"

namespace cobalt
{
/// A fight on an empty field in clear weather, whose base has 1000 HP and holds its fire.
class Arena : public testing::Test
{
protected:
    Arena()
    {
        Main::m_BattleMapManager->SetWeather(0);
        enemies.RemoveInstant();
        Main::m_MainTurretManager->m_MainTurret->m_Enable = false;
        base.m_isAttacking = true;
        base.m_Stat->m_CurHP = base.m_Stat->m_MaxHP = 1000;
    }

    /// It stands still and waits, and once woken strikes for 10 within 400.
    MonsterCharManager& AddMonster(Vec2 position, double hp = 1000, int rank = MonsterRank::Normal)
    {
        MonsterCharManager& monster = *enemies.GetEmptyEnemyChar();
        monster.m_isBoss = rank;
        monster.Spawn_Monster(0, 0, 1);
        monster.m_Stat->m_CurATK = 10;
        monster.m_Stat->m_CurHP = monster.m_Stat->m_MaxHP = hp;
        monster.m_MoveSpeed = monster.m_AutoDetectEnemyRange = 0;
        monster.m_AttackRange = 400;
        monster.GetNode().SetPosition(position);
        monster.GetNode().SetScale(1);
        return monster;
    }

    /// A unit kind takes its attack and HP from the cards; any other row has 10 and 100.
    Dummy& AddUnit(int row, Vec2 position, bool hitsOnce = false)
    {
        Dummy& unit = Prefab<Dummy>(BuildDummy).Instantiate(*stage.m_DummmyRoot, position);
        unit.SetData(row, 0, 10, 100, true, hitsOnce, 6, 1, 200);
        return unit;
    }

    static double HP(const MonsterCharManager& monster) { return monster.m_Stat->m_CurHP; }
    double BaseHP() const { return base.m_Stat->m_CurHP; }

    TestGame game = TestGame::InBattle();
    StageManager& stage = *Main::m_StageManager;
    EnemyManager& enemies = *Main::m_EnemyManager;
    MyCharManager& base = *Main::m_MyCharManager;
};
} // namespace cobalt
