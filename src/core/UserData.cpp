/*
 * Changes the player's state while the game runs. Currencies sit in controllers and weapons in a
 * list here, while item, pet and character progress lives in the rows of the shared tables. The
 * UpdateMyChar methods derive the working stats of owned characters from the lists in their rows,
 * so they must run again after the mode or those lists change.
 */
#include "core/UserData.h"

#include "battle/hud/BPBar.h"
#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/GameSpeed.h"
#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "core/tables/TableText.h"
#include "economy/rewards/ReInWindow.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

namespace cobalt
{
namespace
{
// In seconds. An absence of exactly 60 still opens nothing.
constexpr int kShortestAbsence = 60;
constexpr int kRunesPerDeck = 5;

int LanguageIndexOf(SystemLanguage language)
{
    switch (language)
    {
    case SystemLanguage::Korean:
        return Language::Korean;
    case SystemLanguage::Japanese:
        return Language::Japanese;
    case SystemLanguage::ChineseSimplified:
        return Language::SimplifiedChinese;
    case SystemLanguage::ChineseTraditional:
        return Language::TraditionalChinese;
    case SystemLanguage::Spanish:
        return Language::Spanish;
    default:
        return Language::English;
    }
}

template <class Visit>
void ForEachOwnedCharacter(Visit visit)
{
    for (CHTTable& character : Tables().m_CHT)
    {
        // Level 0 means not owned. The visitor gets a reference, so its changes land in the table
        // itself.
        if (character.m_Use != 0 && character.m_CurLevel != 0)
            visit(character);
    }
}
} // namespace

void UserData::Awake()
{
    m_Gold->m_ValueType = ValueControllerType::Gold;
    m_Jewel->m_ValueType = ValueControllerType::Jewel;
    m_Stone->m_ValueType = ValueControllerType::Stone;
    m_Silver->m_ValueType = ValueControllerType::Silver;
    m_Ticket->m_ValueType = ValueControllerType::Ticket;

    m_SelectedLanguageIndex = LanguageIndexOf(Application::Current().platform.language);
    ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    ErrorList::InitVoidDefaultText_BeforeLogin();
}

void UserData::Update()
{
    if (Time::Scale() <= 1)
        return;
    // Time is spent only above normal speed and in unscaled seconds, so double speed does not use
    // it up twice as fast.
    m_fSppedAdsTime -= Time::UnscaledDelta();
    if (!m_isPayOnce && m_fSppedAdsTime < 0)
        GameSpeed::Set(1);
}

void UserData::SetNickName(std::string nickName)
{
    m_NickName = std::move(nickName);
    m_NickNameLabel->SetText(m_NickName);
}

void UserData::AddRewardPoint()
{
    const int64_t now = CommonFuctions::GetRealTimeSec();
    // With no earlier time recorded the absence is 0; otherwise the whole Unix time would count
    // and open the window.
    const int64_t away = m_LastPauseTime == 0 ? 0 : now - m_LastPauseTime;
    m_LastPauseTime = now;
    if (away > kShortestAbsence)
    {
        Main::m_ReInWindow->OpenWindow(float(away));
    }
}

void UserData::AddBattlePoint(int points)
{
    m_CurBP = std::min(m_CurBP + points, kMostBattlePoints);
    Main::m_BPBar->UpdateBP(true);
}

void UserData::SetBP(int points)
{
    m_CurBP = points;
    Main::m_BPBar->UpdateBP(false);
}

void UserData::AddKillMonsterCnt(int kills, int subBossKills, int bossKills, double gold, double jewels)
{
    m_Reward_KillMonCnt += kills;
    m_Reward_KillSubBossCnt += subBossKills;
    m_Reward_KillBossCnt += bossKills;
    m_Reward_KillGetGold += gold;
    m_Reward_KillGetRuby += jewels;
}

void UserData::CreateWeapon(int weaponRow)
{
    // The counter rises before use and removal does not lower it, so a removed weapon's id is not
    // handed out again. Adding may move the list, which invalidates pointers from FindWeapon.
    m_WeaponInven.push_back({.m_id = ++m_LastMakeWeaponID, .m_WPTIndex = weaponRow});
}

WeaponData* UserData::FindWeapon(int id)
{
    const auto weapon = std::ranges::find(m_WeaponInven, id, &WeaponData::m_id);
    return weapon == m_WeaponInven.end() ? nullptr : &*weapon;
}

void UserData::RemoveWeapon(int id)
{
    // The pointer's distance from the start of the list is the position to erase. An unknown id
    // changes nothing.
    if (const WeaponData* weapon = FindWeapon(id))
        m_WeaponInven.erase(m_WeaponInven.begin() + (weapon - m_WeaponInven.data()));
}

void UserData::AddItem(int item, int count)
{
    Tables().Find_ITM_Table(item)->m_CurCnt += count;
}

void UserData::AddPetCard(int pet)
{
    ++Tables().Find_PET_Table(pet)->m_HaveCardCnt;
}

void UserData::DotSplit(std::vector<int>& destination, std::string_view text)
{
    // The qualified name reaches the free function, which this member would otherwise hide.
    destination = cobalt::DotSplit(text);
}

void UserData::UpdateMyCharAddLvStat(RuneDeckType deck)
{
    ForEachOwnedCharacter([deck](CHTTable& character) {
        const size_t stats = character.m_StatAddLv.size();
        // The source holds one block of `stats` entries per mode: with 4 stats, PvP (2) would copy
        // entries 8 to 11.
        std::copy_n(character.m_ORiStatAddLv.begin() + size_t(deck) * stats, stats, character.m_StatAddLv.begin());
    });
}

void UserData::UpdateMyCharRuneStat(RuneDeckType deck)
{
    ForEachOwnedCharacter([deck](CHTTable& character) {
        // The order matters: a rune's m_Type is the position in this array, and at() throws for a
        // type outside 0 to 5.
        const std::array levelByType{&character.m_RuneATKLv,      &character.m_RuneASLv,    &character.m_RuneMovLv,
                                     &character.m_RuneAtkRangeLv, &character.m_RunePvPHPLv, &character.m_RuneCriLv};
        // Runes of one type add up below, so without this reset the levels would grow with each
        // call.
        for (int* level : levelByType)
            *level = 0;
        for (int slot = 0; slot < kRunesPerDeck; ++slot)
        {
            // PvP (2) reads entries 10 to 14; -1 marks an empty slot.
            const int index = character.m_RuneList.at(int(deck) * kRunesPerDeck + slot);
            if (index == -1)
                continue;
            const RuneTable& rune = *Tables().Find_RNT_Table(index);
            *levelByType.at(rune.m_Type) += rune.m_AddLv;
        }
    });
}

void UserData::UpdateMyCharSepcialWeaponStat()
{
    ForEachOwnedCharacter([](CHTTable& character) {
        // The whole list counts here, whatever the mode.
        character.m_SpecialWeaponATKLv = 0;
        for (const int index : character.m_SpecialWeaponList)
        {
            if (index != -1)
                character.m_SpecialWeaponATKLv += Tables().Find_SWT_Table(index)->m_AddLv;
        }
    });
}
} // namespace cobalt
