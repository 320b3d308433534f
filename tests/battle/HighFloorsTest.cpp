#include "battle/base/MyCharManager.h"
#include "battle/monsters/EnemyManager.h"
#include "battle/stage/StageManager.h"
#include "core/tables/Card.h"
#include "game/TestGame.h"

#include <cmath>

namespace cobalt
{
// A save far up the tower, with the cards and turret that its floor allows, meets a fight that lasts: the base still
// stands after twenty seconds, every number stays finite, and every label can still be read.
TEST(HighFloors, WithCardsToMatchAreAFairFightInNumbersThatCanBeRead)
{
    for (int floor : {1000, 10000, 26300})
    {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        TestGame game = TestGame::InBattle();
        User().m_CurStageIndex = floor;
        for (CardTable& card : Tables().m_CAD)
        {
            if (Card::IsAttack(card.m_Index) || Card::IsHP(card.m_Index))
                card.m_CurLevel = Tables().Find_SST_Table(floor)->m_MyLevel;
        }
        User().m_TurretLevel = 300;
        Main::m_StageManager->Load(StageType::Normal);
        game.Wait(20);

        const MyStat& base = *Main::m_MyCharManager->m_Stat;
        EXPECT_GT(base.m_CurHP, 0);
        EXPECT_TRUE(std::isfinite(base.m_MaxHP) && std::isfinite(base.GetRealAttackStr()));
        for (const Ref<MonsterCharManager>& monster : Main::m_EnemyManager->m_EnemyCharList)
        {
            EXPECT_TRUE(std::isfinite(monster->m_Stat->m_MaxHP));
            EXPECT_TRUE(std::isfinite(monster->m_Stat->m_CurATK));
        }
        game.ExpectLabelsFit();
    }
}
} // namespace cobalt
