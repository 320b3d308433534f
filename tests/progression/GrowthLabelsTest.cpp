#include "core/ErrorList.h"
#include "engine/widgets/ScrollView.h"
#include "game/TestGame.h"
#include "progression/AddonSettingWindow.h"
#include "progression/learning/PassiveWindows.h"
#include "progression/learning/PetWindows.h"
#include "progression/learning/SkillWindows.h"
#include "progression/learning/TowerWindows.h"

namespace cobalt
{
namespace
{
/// Scrolls each shown cell of a list into view, and checks the labels there.
template <class Slot>
void ExpectListFits(const TestGame& game, const SlotPool<Slot>& pool)
{
    for (const Ref<Slot>& slot : pool.InUse())
    {
        pool.m_UIScrollView->Reveal(slot->GetNode());
        game.ExpectLabelsFit();
    }
}
} // namespace

TEST(GrowthWindows, EveryLabelFitsInEveryLanguage)
{
    TestGame game = TestGame::InLobby();
    for (PetTable& pet : Tables().m_PET)
        pet.m_CurLevel = 2;
    User().m_AddonList = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    User().m_SkillDeckList.fill(40);
    for (int language = 0; language < Language::Count; ++language)
    {
        SCOPED_TRACE(language);
        User().m_SelectedLanguageIndex = language;
        ErrorList::InitVoidDefaultText();

        Main::m_AddonSettingWindow->OpenWindow();
        ExpectListFits(game, Main::m_AddonSettingWindow->m_SlotList);
        Main::m_AddonSettingWindow->CloseWindow();

        MySkillSettingWindow& skills = *Main::m_MySkillSettingWindow;
        skills.OpenWindow();
        for (SkillTable& skill : Tables().m_SKT)
        {
            skill.m_CurSpawnLevel = 12;
            skills.m_SkillInfoSlot->SetData(skill);
            game.ExpectLabelsFit();
        }
        skills.UpdateSkillList();
        ExpectListFits(game, skills.m_SlotList);
        skills.CloseWindow();

        MyPassiveSkillWindow& passives = *Main::m_MyPassiveSkillWindow;
        passives.OpenWindow();
        for (PassiveSkillTable& passive : Tables().m_PST)
        {
            passives.m_PassiveSkillInfoSlot->SetData(passive);
            game.ExpectLabelsFit();
        }
        ExpectListFits(game, passives.m_SlotList);
        passives.CloseWindow();

        MyPetSettingWindow& pets = *Main::m_MyPetSettingWindow;
        pets.OpenWindow();
        for (PetListSlot* slot : pets.m_SlotList.InUse())
        {
            pets.ClickPetSlot(*slot);
            game.ExpectLabelsFit();
        }
        pets.CloseWindow();

        User().m_TowerLevel.assign(User().m_TowerLevel.size(), 33);
        Main::m_TowerWindow->OpenWindow();
        game.ExpectLabelsFit();
        Main::m_TowerWindow->CloseWindow();
        Main::m_TurretWindow->OpenWindow();
        game.ExpectLabelsFit();
        Main::m_TurretWindow->CloseWindow();
        game.Settle();
    }
}
} // namespace cobalt
