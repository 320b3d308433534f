/*
 * Opens the growth windows in one language after another and checks that their labels fit, then
 * checks that lists already built follow a later change of language. Both tests work by writing
 * user data and table rows directly and calling the windows' own methods instead of tapping
 * through the menu. One game serves all the languages, so the language index has to be written
 * before a window opens, and the windows must renew their texts on opening. The helpers draw a
 * frame before measuring and bring list cells into view one by one.
 */
#include "core/ErrorList.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/TestGame.h"
#include "progression/AddonSettingWindow.h"
#include "progression/characters/CharListSlot.h"
#include "progression/characters/MyCharWindow.h"
#include "progression/characters/RuneSettingWindow.h"
#include "progression/gear/GearWindows.h"
#include "progression/hero/MyCharStatWindow.h"
#include "progression/learning/PassiveWindows.h"
#include "progression/learning/PetWindows.h"
#include "progression/learning/SkillWindows.h"
#include "progression/learning/TowerWindows.h"

namespace cobalt
{
namespace
{
/// Checks the labels as the next frame draws them: the army's window, part of the battle screen, hides the texts of
/// the battlefield beneath it in the frame after it opens.
void ExpectDrawnLabelsFit(TestGame& game)
{
    game.Frames(1);
    game.ExpectLabelsFit();
}

/// Scrolls each shown cell of a list into view, and checks the labels there.
template <class Slot>
void ExpectListFits(TestGame& game, const SlotPool<Slot>& pool)
{
    // Walks the cells in use, so spare cells kept by the pool are not measured.
    for (const Ref<Slot>& slot : pool.InUse())
    {
        pool.m_UIScrollView->Reveal(slot->GetNode());
        ExpectDrawnLabelsFit(game);
    }
}
} // namespace

TEST(GrowthWindows, EveryLabelFitsInEveryLanguage)
{
    TestGame game = TestGame::InLobby();
    for (PetTable& pet : Tables().m_PET)
        pet.m_CurLevel = 2;
    // Fifteen entries are put in the list so that the add-on window has rows to show and scroll
    // through.
    User().m_AddonList = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    User().m_SkillDeckList.fill(40);
    for (int language = 0; language < Language::Count; ++language)
    {
        SCOPED_TRACE(language);
        User().m_SelectedLanguageIndex = language;
        // The language is switched by writing the index alone, so the default texts are set up
        // again here, before any window reads them.
        ErrorList::InitVoidDefaultText();

        Main::m_AddonSettingWindow->OpenWindow();
        ExpectListFits(game, Main::m_AddonSettingWindow->m_SlotList);
        Main::m_AddonSettingWindow->CloseWindow();

        MySkillSettingWindow& skills = *Main::m_MySkillSettingWindow;
        skills.OpenWindow();
        // Feeds the skills of the table one by one to the single info panel, which checks every
        // description without selecting cells in the list.
        for (SkillTable& skill : Tables().m_SKT)
        {
            // A two-digit step makes the drop label longer, as in "Drop +12".
            skill.m_CurSpawnLevel = 12;
            skills.m_SkillInfoSlot->SetData(skill);
            ExpectDrawnLabelsFit(game);
        }
        // The steps above were written straight into the rows, so the list is refreshed before its
        // cells are measured.
        skills.UpdateSkillList();
        ExpectListFits(game, skills.m_SlotList);
        skills.CloseWindow();

        MyPassiveSkillWindow& passives = *Main::m_MyPassiveSkillWindow;
        passives.OpenWindow();
        for (PassiveSkillTable& passive : Tables().m_PST)
        {
            passives.m_PassiveSkillInfoSlot->SetData(passive);
            ExpectDrawnLabelsFit(game);
        }
        ExpectListFits(game, passives.m_SlotList);
        passives.CloseWindow();

        MyPetSettingWindow& pets = *Main::m_MyPetSettingWindow;
        pets.OpenWindow();
        for (PetListSlot* slot : pets.m_SlotList.InUse())
        {
            // Goes through the click handler instead of filling the info panel directly, so the
            // rest of the window also follows the chosen pet.
            pets.ClickPetSlot(*slot);
            ExpectDrawnLabelsFit(game);
        }
        pets.CloseWindow();

        // Assigning the current size keeps the number of towers and changes just their levels.
        User().m_TowerLevel.assign(User().m_TowerLevel.size(), 33);
        Main::m_TowerWindow->OpenWindow();
        ExpectDrawnLabelsFit(game);
        Main::m_TowerWindow->CloseWindow();
        Main::m_TurretWindow->OpenWindow();
        ExpectDrawnLabelsFit(game);
        Main::m_TurretWindow->CloseWindow();
        game.Settle();
    }
}
// Lists that are built once are written again at each opening, so a new language reaches them too.
TEST(GrowthWindows, ListsBuiltOnceSpeakTheLanguageChosenSince)
{
    TestGame game = TestGame::InLobby();
    // Opens and closes the windows whose lists are checked below. The rune window lies over the
    // character window and the weapon window over the hero window, so the inner one is closed
    // first.
    const auto openAll = [] {
        Main::m_MyCharWindow->OpenWindow();
        Main::m_RuneSettingWindow->OpenWindow(*Tables().m_CHT[0]);
        Main::m_RuneSettingWindow->CloseWindow();
        Main::m_MyCharWindow->CloseWindow();
        Main::m_AddonSettingWindow->OpenWindow();
        Main::m_AddonSettingWindow->CloseWindow();
        Main::m_MyCharStatWindow->OpenWindow();
        Main::m_MyWeaponWindow->OpenWindow();
        Main::m_MyWeaponWindow->CloseWindow();
        Main::m_MyCharStatWindow->CloseWindow();
    };
    // The first pass builds the lists in the starting language and the second reopens them in
    // Spanish. Without the first pass they would be built in Spanish from the start, and the
    // checks would pass even if old cells were never rewritten.
    openAll();
    User().m_SelectedLanguageIndex = Language::Spanish;
    openAll();

    const CHTTable& character = *Tables().m_CHT[0];
    // The cell is labelled with the name of the character's skill, so the expected text comes from
    // the skill table.
    EXPECT_EQ(character.m_pCharWindowCharListSlot->NameLabel->Text(),
              Tables().Find_SKT_Table(character.m_SkillIndex)->m_Name[Language::Spanish]);
    // The row points to the cell made for it, so the check reads that cell without searching the
    // list.
    const RuneTable& rune = *Tables().m_RNT[0];
    EXPECT_EQ(rune.m_pRuneWindowRuneListSlot->m_RuneNameLabel->Text(), rune.m_Name[Language::Spanish]);
    const AddonListSlot& addon = *Main::m_AddonSettingWindow->m_SlotList.InUse().front();
    EXPECT_EQ(addon.m_AddonNameLabel->Text(), addon.m_pADO->m_Name[Language::Spanish]);
    const VizSkinTable& skin = *Tables().m_KST[0];
    EXPECT_EQ(skin.pSkinWindowListSlot->m_NameLabel->Text(), skin.m_Name[Language::Spanish]);
    const WeaponTable& weapon = *Tables().m_WPT[0];
    EXPECT_EQ(weapon.m_pCharWindowWeaponListSlot->m_Cell.NameLabel->Text(), weapon.m_Name[Language::Spanish]);
}
} // namespace cobalt
