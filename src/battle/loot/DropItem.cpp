/*
 * Carries a piece of loot from the monster to the bag. SetDropItem resets the piece and chooses
 * its picture, and Enable lets Update run. Update waits out the delay, shows the piece and lets it
 * bounce until its time on the ground is over. Move then hands it to a tween, whose end calls
 * MoveEnd to credit gold or jewels and disable the piece. The object can be set up again
 * afterwards, so SetDropItem has to reset whatever the last use changed.
 */
#include "battle/loot/DropItem.h"

#include "battle/loot/DropItemManager.h"
#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/items/Inventory.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "progression/characters/CharListSlot.h"
#include "progression/characters/RuneSettingWindow.h"
#include "progression/characters/SpecialWeaponSettingWindow.h"
#include "progression/gear/GearWindows.h"
#include "progression/relics/RelicWindows.h"

namespace cobalt
{
namespace
{
/// The forces are tuned for steps of a thirtieth of a second.
constexpr float kStepsPerSecond = 30;
/// The share of the throw that is lost in a second.
constexpr Vec2 kThrowDecay{15, 13};
constexpr float kBounciness = 0.5f;
constexpr float kFlightSeconds = 0.5f;

float SecondsOnTheGround(DropItemType type, float longest)
{
    switch (type)
    {
    case DropItemType::VizWeapon:
    case DropItemType::VizArmor:
    case DropItemType::Char:
    case DropItemType::HeroWeapon:
        return 3;
    case DropItemType::Relic:
        return longest;
    default:
        return Random::Range(2.f, 3.f);
    }
}
} // namespace

void DropItem::Enable()
{
    SetActive(true);
    m_Enable = true;
    // A piece that has flown before still carries this flag, and Update does nothing while it is
    // set.
    m_CoinMove = false;
}

void DropItem::Disable()
{
    SetActive(false);
    m_Enable = false;
    // A flight that is still under way is stopped along with the piece, so it does not go on
    // moving a disabled one.
    GetNode().ForEach(TableTween::Stop);
}

void DropItem::SetDropItem(DropItemType _DropItemType, double _iValue, Vec2 _Position)
{
    m_DropItemType = _DropItemType;
    m_iValue = _iValue;
    GetNode().SetWorldPosition(_Position);

    // The picture stays hidden until the delay is over; m_SetActiveOnce makes Update show it once.
    MoveRootObj->SetActive(false);
    MoveRootObj->SetPosition({0, 0});
    m_vUpForce = {Random::Range(-7.f, 7.f), Random::Range(10.f, 10.5f)};
    m_vTotalForce = {0, 0};
    m_DelayTime = 0;
    m_SetActiveOnce = true;
    m_GroundHit = false;
    // This depends on the kind, so the kind has to be stored first.
    m_LifeTime = SecondsOnTheGround(m_DropItemType, kLongestLife);

    m_GoldObj->SetActive(m_DropItemType == DropItemType::Gold);
    m_JewelObj->SetActive(m_DropItemType == DropItemType::Ruby);
    m_RunePieceObj->SetActive(m_DropItemType == DropItemType::RunePiece);
    m_NewCharobj->SetActive(false);
    // The cell of the previous drop would otherwise remain under the new one.
    m_CellRoot->DestroyChildren();
    if (m_DropItemType != DropItemType::Gold && m_DropItemType != DropItemType::Ruby)
        ShowCell(static_cast<int>(m_iValue));
}

void DropItem::ShowCell(int row)
{
    GameTableManager& tables = Tables();
    switch (m_DropItemType)
    {
    case DropItemType::VizWeapon:
        m_WeaponListSlot.Instantiate(*m_CellRoot).SetData(tables.Find_WPT_Table(row));
        break;
    case DropItemType::VizArmor:
        // Armour and characters use the row as a direct index, so it has to lie within the table.
        // Weapons and items are looked up with a Find call instead.
        m_EquipListSlot.Instantiate(*m_CellRoot).SetData(tables.m_EQP[row]);
        break;
    case DropItemType::Char:
        m_CharListSlot.Instantiate(*m_CellRoot).SetData(tables.m_CHT[row]);
        // The mark for a new character appears only at level 1 with exactly one card. The table is
        // read at this moment, so the card must have been added before the drop is set up.
        m_NewCharobj->SetActive(tables.m_CHT[row]->m_CurLevel == 1 && tables.m_CHT[row]->m_HaveCardCnt == 1);
        break;
    case DropItemType::HeroWeapon:
        m_SpecialWeaponListSlot.Instantiate(*m_CellRoot).SetData(row);
        break;
    case DropItemType::Rune:
        m_RuneListSlot.Instantiate(*m_CellRoot).SetData(row);
        break;
    case DropItemType::MIT:
        m_MItListSlot.Instantiate(*m_CellRoot).SetData(tables.Find_MIT_Table(row), 0);
        break;
    case DropItemType::Item:
        // The count is raised before the cell is filled, so the cell is given the row with the new
        // total. Each setup of an item adds one, even if the piece never reaches the bag.
        ++tables.Find_ITM_Table(row)->m_CurCnt;
        m_ItemListSlot.Instantiate(*m_CellRoot).SetData(*tables.Find_ITM_Table(row));
        break;
    default:
        break;
    }
}

void DropItem::Update()
{
    if (!m_Enable || m_CoinMove)
        return;
    m_DelayTime -= Time::Delta();
    if (m_DelayTime > 0)
        return;

    m_LifeTime -= Time::Delta();
    // Move sets m_CoinMove, so this happens once: from the next frame on, Update returns at the
    // top and leaves the piece to the tween.
    if (m_LifeTime < 0)
        Move();
    if (std::exchange(m_SetActiveOnce, false))
        MoveRootObj->SetActive(true);
    Bounce();
}

void DropItem::Bounce()
{
    const float steps = Time::Delta() * kStepsPerSecond;
    // At 60 frames a second the sideways throw loses 15/60 and keeps 0.75 of itself. The limit of
    // 1 matters in frames longer than a fifteenth of a second, where the factor would turn
    // negative and reverse the throw.
    m_vUpForce *= 1.f - glm::min(kThrowDecay * Time::Delta(), 1.f);
    m_vTotalForce += (m_vUpForce + m_vGavity) * steps;

    const float nextY = MoveRootObj->Position().y + m_vTotalForce.y * steps;
    if (nextY < m_GroundPos)
    {
        // Half the speed comes back upwards, so a fall of -4 becomes a rise of 2. The step below
        // uses this new value and so does not carry the piece through the ground.
        m_vTotalForce.y *= -kBounciness;
        m_GroundHit = true;
    }
    if (m_GroundHit)
        m_vTotalForce.x = 0;

    // Tiny speeds and places within one unit of the ground count as rest, which keeps the piece
    // from trembling there. It is decided anew in each frame, and the forces go on building up
    // meanwhile.
    const bool isResting = std::abs(m_vTotalForce.y) <= 0.1f || std::abs(nextY - m_GroundPos) <= 1;
    if (!isResting)
        MoveRootObj->SetPosition(MoveRootObj->Position() + m_vTotalForce * steps);
}

void DropItem::Move()
{
    m_CoinMove = true;
    TableTween flight;
    flight.time = kFlightSeconds;
    flight.ease = Ease::InQuart;
    // The bag's place is given in world coordinates, so the tween must not read it as local.
    flight.isLocal = false;
    flight.onComplete = [this] { MoveEnd(); };
    flight.MoveTo(*MoveRootObj, Main::m_DropItemManager->m_BagRoot->WorldPosition());
}

void DropItem::MoveEnd()
{
    Main::m_SFXManager->Play3DSound({0, 0}, "Collect star 3");
    if (m_DropItemType == DropItemType::Gold)
        User().m_Gold->AddValue(m_iValue);
    else if (m_DropItemType == DropItemType::Ruby)
        User().m_Jewel->AddValue(m_iValue);
    // Kinds other than gold and jewels add nothing here and are only put away.
    Disable();
}
} // namespace cobalt
