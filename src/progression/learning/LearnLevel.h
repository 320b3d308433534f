#pragma once

// What the windows of skills, passives, pets, towers and the turret share: a level that is bought one step at a time,
// and the decks into which learned skills and pets are put.

#include "engine/render/Color.h"
#include "engine/scene/Node.h"

#include <array>
#include <span>
#include <string>

namespace cobalt
{
class Label;

/// The texts with which these windows refuse.
namespace LearnMsg
{
enum : int
{
    NeedMyLevel = 22000,
    NotEnoughSilver = 22001,
    MaxLevel = 22002,
    /// The towers' and the stat pages' way of saying it.
    AtMaxLevel = 22003,
    NotLearned = 22004,
    AlreadyInDeck = 22005,
    MPCost = 22006,    ///< {0} MP
    JewelCost = 22007, ///< {0} jewels
    LevelNone = 22008,
    LevelNumber = 22009, ///< {0} level
    CoolTime = 22012,    ///< {0} seconds
    NeedLevel = 22013,   ///< {0} player level
    GradePrefix = 22014, ///< {0} grade
    TowerAttack = 22016, ///< {0} percent
    TowerSpeed = 22017,  ///< {0} seconds
    TowerRange = 22018,  ///< {0} range
};
} // namespace LearnMsg

/// The colour of the description of the level that a thing is at, and of its other levels.
constexpr Color kCurrentStep{255, 255, 255, 255};
constexpr Color kOtherStep{82, 184, 255, 96};

/// "Level: not learned" at 0, else the level.
std::string LevelText(int level);
/// What the player level must be to learn it; empty when there is no need.
std::string NeedLevelText(int needMyLevel);

enum class Purse
{
    Jewel,
    Silver
};

/// A level from 0, not learned, to `maxLevel`. Price i is that of the step from level i to i + 1.
struct LevelSteps
{
    int& level;
    int maxLevel;
    std::span<const int> prices;
};

/// The learn button: needs the player level, then pays the price of the next step. A level at its top takes
/// nothing. Returns whether the level rose.
bool Learn(const LevelSteps& steps, int needMyLevel, Purse purse = Purse::Jewel);

/// The level-up button: the same without the player level.
bool LevelUp(const LevelSteps& steps, Purse purse = Purse::Jewel);

/// Pays an amount, or says that there is too little and takes nothing.
bool Pay(int price, Purse purse);

/// The two buttons of a details panel: learn while not learned, level up below the top, neither at the top. Each
/// shows the price of its step.
struct LearnButtons
{
    void Show(int level, int maxLevel, std::span<const int> prices) const;

    Ref<Node> learn;
    Ref<Label> learnPrice;
    Ref<Node> levelUp;
    Ref<Label> levelUpPrice;
};

/// Seven decks of ten entries, of which the windows show the first six. -1 is an empty entry.
struct Decks
{
    static constexpr int kDecks = 7;
    static constexpr int kEntries = 10;
    static constexpr int kShown = 6;

    /// Puts `index` into an entry of the deck, unless it is not learned or is in that deck already.
    static bool Put(std::span<int, kDecks * kEntries> decks, int deck, int entry, int index, int level);
    static int At(std::span<const int, kDecks * kEntries> decks, int deck, int entry)
    {
        return decks[size_t(deck * kEntries + entry)];
    }

    /// Fills the cells with the shown entries of the deck, each from its row of the table; an empty entry hides its
    /// cell.
    template <class Cell, class Rows>
    static void Show(std::span<const int, kDecks * kEntries> decks, int deck,
                     const std::array<Ref<Cell>, kShown>& cells, const Rows& rows)
    {
        for (int entry = 0; entry < kShown; ++entry)
        {
            const int row = At(decks, deck, entry);
            Cell& cell = *cells[size_t(entry)];
            cell.SetActive(row != -1);
            if (row != -1)
                cell.SetData(*rows[row]);
        }
    }

    /// `Put` for a row, which then shows in the entry's cell. Returns whether it went in.
    template <class Cell, class Row>
    static bool PutAndShow(std::span<int, kDecks * kEntries> decks, int deck, int entry, Row& row,
                           const std::array<Ref<Cell>, kShown>& cells)
    {
        if (!Put(decks, deck, entry, row.m_Index, row.m_CurLevel))
            return false;
        Cell& cell = *cells[size_t(entry)];
        cell.SetData(row);
        cell.SetActive(true);
        return true;
    }
};
} // namespace cobalt
