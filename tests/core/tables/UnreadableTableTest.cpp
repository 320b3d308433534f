/*
 * Starts the game on a copy of the shipped tables with one of them damaged or removed, and follows
 * what the player meets: a message naming the file, no guest login, and a button that ends the
 * game. SpoiltTables prepares the folder and TestGame is pointed at it.
 */
#include "engine/platform/Files.h"
#include "game/TestGame.h"
#include "support/ErrorWatch.h"

#include <filesystem>

namespace cobalt
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

/// A copy of the shipped tables, the fault made by `spoil`.
struct SpoiltTables
{
    explicit SpoiltTables(const std::function<void(const std::filesystem::path&)>& spoil)
    {
        for (const auto& entry : std::filesystem::directory_iterator(Files::ResourceFolder() / "GameTable"))
            std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
        spoil(folder.Path());
    }

    Files::TemporaryFolder folder;
};

// Puts "x" into row 3, column 7. Three line ends skip the header and two rows, seven bars lead to
// the cell, and the next bar closes it, so the row needs a further cell after it.
void SpoilMonsterType(const std::filesystem::path& folder)
{
    std::string text = *Files::Read(folder / "MON.txt");
    size_t at = 0;
    for (int row = 0; row < 3; ++row)
        at = text.find("\r\n", at) + 2;
    for (int column = 0; column < 7; ++column)
        at = text.find('|', at) + 1;
    text.replace(at, text.find('|', at) - at, "x");
    Files::WriteAtomically(folder / "MON.txt", text);
}
} // namespace

TEST(UnreadableTable, IsNamedOnScreenAndTheOnlyWayOnQuits)
{
    struct Case
    {
        std::function<void(const std::filesystem::path&)> spoil;
        SystemLanguage language;
        std::string shown;
        std::string logged;
    };
    // The screen names the file with its extension and is matched in part; the log gives the
    // resource path with the reason and must match exactly, as the only entry.
    const Case cases[] = {
        {SpoilMonsterType, SystemLanguage::English, "MON.txt, row 3, column 7",
         "GameTable/MON, row 3, column 7: \"x\" is not an integer in range"},
        {[](const auto& folder) { std::filesystem::remove(folder / "SLV.txt"); }, SystemLanguage::Korean,
         "게임 데이터를 읽을 수 없어 게임을 계속할 수 없습니다.\nSLV.txt\n", "GameTable/SLV: there is no such file"},
    };
    for (const Case& broken : cases)
    {
        SCOPED_TRACE(broken.shown);
        // Declared before the game, and so destroyed after it: the folder is there for as long as
        // the game runs.
        const SpoiltTables tables(broken.spoil);
        TestGame game(TestGame::Options{.language = broken.language, .tableFolder = tables.folder.Path()});
        game.Settle();

        EXPECT_THAT(game.MessageBox(), Optional(HasSubstr(broken.shown)));
        EXPECT_THAT(TakeErrors(), ElementsAre(broken.logged));
        EXPECT_FALSE(game.CanTap("LoginWindow.ClickGuestLogin"));
        game.Tap("MessageBoxManager.ClickYes");
        game.Settle();
        EXPECT_TRUE(game.HasEnded());
    }
}
} // namespace cobalt
