// What the battle's components count together: allied units and their caps, and the damage dealt.

#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/Card.h"
#include "core/tables/GameTableManager.h"
#include "engine/scene/Time.h"
#include "progression/AddonSettingWindow.h"

namespace cobalt
{
namespace
{

template <class T>
using ByUnitKind = StageManager::ByUnitKind<T>;

// The rows of the shop, the daily rewards and the floor rewards that give hero units.
constexpr int kFirstHeroProduct = 5;
constexpr int kMostBoughtHeroes = 5;
constexpr int kStarterPackProduct = 11;
constexpr int kStarterPackHeroes = 3;
constexpr ByUnitKind<int> kHeroDayRewards{3, 7, 11, 15, 19, 23};
constexpr ByUnitKind<int> kHeroFloorRewards{4, 9, 14, 19, 25, 33};

// The refresh comes with the 21st hit and not with each one. AddDPS counts the hits and starts
// again from 0.
constexpr int kHitsBetweenMissionRefreshes = 21;
constexpr int kHitThatStartsMeter = 2;
constexpr double kMeterWindowSeconds = 1;

const AddonSettingWindow& Addons()
{
    return *Main::m_AddonSettingWindow;
}

int LevelOf(int card)
{
    return Tables().m_CAD[card]->m_CurLevel;
}

const LevelTable& CurvesAt(int card)
{
    return *Tables().Find_LVT_Table(LevelOf(card));
}

const TurretTable& PlayersTurret()
{
    return *Tables().Find_TUR_Table(User().m_TurretLevel);
}

// Adds up the hero units of one kind from the shop, the daily rewards and the floor rewards. The
// purchases are clamped to 0..5, and each reward comparison adds 0 or 1. For kind 0 with 7 bought,
// both rewards taken and the starter pack, that is 5 + 1 + 1 + 3 = 10.
int HeroUnitsOf(int kind)
{
    const GameTableManager& tables = Tables();
    const bool hasStarterPack = kind == 0 && tables.m_SHT[kStarterPackProduct]->m_BuyCnt > 0;
    return std::clamp(tables.m_SHT[kFirstHeroProduct + kind]->m_BuyCnt, 0, kMostBoughtHeroes) +
           (tables.m_DAY[kHeroDayRewards[kind]]->m_CurGetCnt > 0) +
           (tables.m_FLR[kHeroFloorRewards[kind]]->m_isClear > 0) + (hasStarterPack ? kStarterPackHeroes : 0);
}

// The two arrays run in parallel: the place of the card in `cards` picks the factor at the same
// place. A card that is not listed gets 1, which leaves a product unchanged.
float FactorOfCard(int card, const ByUnitKind<int>& cards, const ByUnitKind<float>& factors)
{
    const auto found = std::ranges::find(cards, card);
    return found == cards.end() ? 1 : factors[found - cards.begin()];
}

} // namespace

bool StageManager::isUnitSpawnAble(int _index) const
{
    return m_UnitSpawnCnt.at(_index) < m_UnitMaxSpawnCnt.at(_index);
}

// The count changes by a signed amount and is not held to the cap here. isUnitSpawnAble is what
// compares the two.
void StageManager::AddUnitCnt(int _Index, int _AddCnt)
{
    m_UnitSpawnCnt.at(_Index) += _AddCnt;
    Main::m_StageWindow->UpdateUnitSpawnCntUI();
}

// The loop assigns each cap afresh, so the additions to the first kind must come after it. They do
// not pile up when this is called again.
void StageManager::UpdateUnitMaxSpawnCnt()
{
    for (int kind = 0; kind < kUnitKinds; ++kind)
    {
        const Card::UnitCards& cards = Card::kUnits[kind];
        m_iHeroUnitCnt[kind] = HeroUnitsOf(kind);
        m_UnitMaxSpawnCnt[kind] =
            LevelOf(cards.count) + LevelOf(cards.extraCount) + Addons().m_AddMaxUnitCnt[kind] + m_iHeroUnitCnt[kind];
    }
    // There is always room for one of the first kind.
    ++m_UnitMaxSpawnCnt[0];
    for (const int card : Card::kFirstUnitBonusCounts)
        m_UnitMaxSpawnCnt[0] += LevelOf(card);

    Main::m_StageWindow->UpdateUnitSpawnCntUI();
}

// The add-on's percentage applies to the attack after the kind's factor. A curve value of 200 with
// a factor of 1.5 and 10 percent gives 300 + 30 = 330.
double StageManager::GetUnitATK(int _UnitIndex) const
{
    const double attack = CurvesAt(m_iUnitATKCADIndex.at(_UnitIndex)).m_ATK * m_fUnitATKBuf[_UnitIndex];
    return attack + attack * (Addons().m_ATKBufPercent[_UnitIndex] / 100.0);
}

double StageManager::GetUnitHP(int _UnitIndex) const
{
    const double hp = CurvesAt(m_iUnitHPCADIndex.at(_UnitIndex)).m_HP * m_fUnitHPBuf[_UnitIndex];
    return hp + hp * (Addons().m_HPBuffPercent[_UnitIndex] / 100.0);
}

float StageManager::GetUnitATKMultiple(int _CADIndex) const
{
    return FactorOfCard(_CADIndex, m_iUnitATKCADIndex, m_fUnitATKBuf);
}

float StageManager::GetUnitHPMultiple(int _CADIndex) const
{
    return FactorOfCard(_CADIndex, m_iUnitHPCADIndex, m_fUnitHPBuf);
}

// Both percentages are taken from the bare card value, so they add up and do not compound. With
// 200 from the card, 10 percent from the add-ons and 20 from the turret, the result is 20 + 200 +
// 40 = 260.
double StageManager::GetBaseATK() const
{
    const double attack = CurvesAt(Card::BaseAttack).m_ATK;
    return attack / 100 * Addons().m_ATKBufPercent[AddonSettingWindow::kBaseEntry] + attack +
           attack / 100 * PlayersTurret().m_AddATKPer;
}

double StageManager::GetBaseHP() const
{
    const double hp = CurvesAt(Card::BaseHP).m_HP;
    return hp / 100 * Addons().m_HPBuffPercent[AddonSettingWindow::kBaseEntry] + hp +
           hp / 100 * PlayersTurret().m_AddHPPer;
}

void StageManager::AddDPS(double _Damge, int /*_iCharArrayIndex*/)
{
    if (IsTowerFloor())
    {
        User().m_AddDeal += _Damge;
        if (++m_DealRewardUpdateCnt >= kHitsBetweenMissionRefreshes)
        {
            Main::m_StageWindow->UpdateDealMissionUI();
            m_DealRewardUpdateCnt = 0;
        }
    }

    m_AddDPS += _Damge;
    // The order of the test matters: m_DPSOnce is spent only when the count has reached the second
    // hit. That hit then clears the sum it has just joined. Of hits of 10, 20 and 30, only the 30
    // counts in the first window.
    if (++m_AttackCnt >= kHitThatStartsMeter && std::exchange(m_DPSOnce, false))
    {
        m_AddDPS = 0;
        m_DPSCheckActive = true;
        m_LastDPSTime = Time::Now();
    }
}

void StageManager::UpdateDPSWindow()
{
    if (!m_DPSCheckActive || Time::Now() - m_LastDPSTime <= kMeterWindowSeconds)
        return;

    // The windows stay aligned to the meter's start, however late the frame.
    m_LastDPSTime += kMeterWindowSeconds;
    m_CurDPS = std::exchange(m_AddDPS, 0);
    m_CurMaxDPS = std::max(m_CurMaxDPS, m_CurDPS);
}

// Setting m_DPSOnce arms the meter again, and the second hit after this starts it.
void StageManager::ResetDPSInfo()
{
    m_LastDPSTime = m_AddDPS = m_CurDPS = m_CurMaxDPS = 0;
    m_AttackCnt = 0;
    m_DPSOnce = true;
    m_DPSCheckActive = false;
}

// The first text stored for a value stays: try_emplace leaves an existing entry alone.
void StageManager::AddDamgeText(double _fValue, std::string _String)
{
    m_DamageNumCache.try_emplace(_fValue, DamageNumCache{_fValue, std::move(_String)});
}

// The lookup needs the same number that was stored, and an empty string means that there is no
// text for it yet.
std::string StageManager::FindDamageNumText(double _fValue) const
{
    const auto found = m_DamageNumCache.find(_fValue);
    return found == m_DamageNumCache.end() ? "" : found->second.m_DamageString;
}

} // namespace cobalt
