/*
 * Shared steps for things learned once and then levelled: the button states, the checks, the
 * payment and the placing in a deck. A refusal shows a toast and returns false, with the purse,
 * the level and the deck unchanged.
 */
#include "progression/learning/LearnLevel.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "core/ValueController.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "ui/messages/Notices.h"

#include <algorithm>

namespace cobalt
{
namespace
{
bool AtTop(const LevelSteps& steps)
{
    // `prices[level]` is the price of the next level, so a short price list also ends the climb:
    // with 8 prices and a maximum of 10, level 8 is the top. Callers rely on this test before they
    // index the prices.
    if (steps.level < steps.maxLevel && size_t(steps.level) < steps.prices.size())
        return false;
    ShowToast(LearnMsg::MaxLevel);
    return true;
}
} // namespace

std::string LevelText(int level)
{
    return level == 0 ? ErrorList::GetErrorText(LearnMsg::LevelNone)
                      : Format(ErrorList::GetErrorText(LearnMsg::LevelNumber), level);
}

std::string NeedLevelText(int needMyLevel)
{
    return needMyLevel == 0 ? "" : Format(ErrorList::GetErrorText(LearnMsg::NeedLevel), needMyLevel);
}

bool Pay(int price, Purse purse)
{
    ValueController& wallet = purse == Purse::Jewel ? *User().m_Jewel : *User().m_Silver;
    if (wallet.m_Value < price)
    {
        ShowToast(purse == Purse::Jewel ? int(Msg::NotEnoughJewels) : int(LearnMsg::NotEnoughSilver));
        return false;
    }
    wallet.AddValue(-price);
    return true;
}

bool Learn(const LevelSteps& steps, int needMyLevel, Purse purse)
{
    if (AtTop(steps))
        return false;
    const int price = steps.prices[size_t(steps.level)];
    ValueController& wallet = purse == Purse::Jewel ? *User().m_Jewel : *User().m_Silver;
    // Money is checked before the hero's level, so someone short of both is told about the money.
    // `Pay` is called here just for its toast, as it fails the same test.
    if (wallet.m_Value < price)
        return Pay(price, purse);
    if (User().m_CurLevel < needMyLevel)
    {
        ShowToast(LearnMsg::NeedMyLevel);
        return false;
    }
    Pay(price, purse);
    ++steps.level;
    return true;
}

bool LevelUp(const LevelSteps& steps, Purse purse)
{
    // The order matters: `AtTop` keeps the index in range, and nothing is paid at the top level.
    if (AtTop(steps) || !Pay(steps.prices[size_t(steps.level)], purse))
        return false;
    ++steps.level;
    return true;
}

// At the maximum level both buttons are hidden. Below it `prices` must have an entry for `level`,
// as it is not checked here.
void LearnButtons::Show(int level, int maxLevel, std::span<const int> prices) const
{
    learn->SetActive(level == 0);
    levelUp->SetActive(level >= 1 && level < maxLevel);
    if (level == 0)
        learnPrice->SetText(Format("{0:N0}", prices[0]));
    else if (level < maxLevel)
        levelUpPrice->SetText(Format("{0:N0}", prices[size_t(level)]));
}

bool Decks::Put(std::span<int, kDecks * kEntries> decks, int deck, int entry, int index, int level)
{
    if (level == 0)
    {
        ShowToast(LearnMsg::NotLearned);
        return false;
    }
    // A view into the caller's array, so the write below lands there. With 4 entries a deck, deck
    // 2 would start at 8.
    const auto entries = decks.subspan(size_t(deck * kEntries), kEntries);
    // Just this deck is searched, so the same index may also stand in another one.
    if (std::ranges::find(entries, index) != entries.end())
    {
        ShowToast(LearnMsg::AlreadyInDeck);
        return false;
    }
    entries[size_t(entry)] = index;
    return true;
}
} // namespace cobalt
