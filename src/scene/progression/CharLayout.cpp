/*
 * Lays out the four character windows: the characters themselves, their runes, their special
 * weapons and their stat points. The builders cut strips off a window's body from the top down, so
 * the order of the cuts is the order on the screen, and a list takes what is left. They store the
 * labels, slots and toggles in the window's fields, through which the window fills them later. The
 * cell builders are shared with other layouts through the Add and Build functions at the end.
 */
#include "engine/platform/Format.h"
#include "engine/widgets/Grid.h"
#include "progression/characters/CharListSlot.h"
#include "progression/characters/HeroStatSettingWindow.h"
#include "progression/characters/MyCharWindow.h"
#include "progression/characters/RuneSettingWindow.h"
#include "progression/characters/SpecialWeaponSettingWindow.h"
#include "scene/progression/ProgressionScene.h"
#include "scene/theme/WindowFrame.h"
#include "ui/framework/WindowPieces.h"

namespace cobalt
{
namespace
{
constexpr Caption kCharacters{21840};
constexpr Caption kRunes{21841};
constexpr Caption kSpecialWeapons{21842};
constexpr Caption kStatPoints{21843};
constexpr Caption kWeaponsButton{21844};
constexpr Caption kStatsButton{21845};
constexpr Caption kSkillPage{21846};
constexpr Caption kDeckPage{21847};
constexpr Caption kAutoPage{21848};
constexpr Caption kPlace{21849};
constexpr Caption kPointsLeft{21850};
constexpr Caption kReset{21851};
constexpr Caption kAutoHint{21852};

/// The kinds of battle, in the order of the rune decks and stat presets: the names of the main menu's buttons.
constexpr std::array<Caption, HeroStatSettingWindow::kPresets> kBattleKinds{
    Caption{21211}, Caption{21212}, Caption{21215}, Caption{21217},
    Caption{21218}, Caption{21216}, Caption{21214}, Caption{21219}};

/// The tallest of the deck characters, in model units.
constexpr float kHeroHeight = 280;
// Shared by the stat rows and the column of plus buttons in the stat window, which line up only
// while both use the same gap.
constexpr float kStatRowGap = 4;
// The width of the model's column. The stat window passes a smaller one, to make room for its
// buttons.
constexpr float kModelWidth = 176;
// An upper limit: in a lower column the stand takes the column's height.
constexpr float kStandHeight = 236;
// Has to match the 3 by 2 grid and the "face_unit_" sprites of the auto page.
constexpr int kUnitKinds = 6;
/// A new player's deck slots that need no jewels.
constexpr int kOpenDeckSlots = 3;

/// Shows the page of the characters window whose tab is on. Which one is shown is the layout's business only.
class CharPages final : public Component
{
public:
    // The numbers are places in m_Pages, so they follow the order in which BuildCharactersWindow
    // makes its tabs and pages.
    void ClickSkillPage() { Show(0); }
    void ClickDeckPage() { Show(1); }
    void ClickAutoPage() { Show(2); }

    // Filled by BuildCharactersWindow. Show goes through all three, so none may be missing by the
    // first click.
    std::array<Ref<Node>, 3> m_Pages;

private:
    void Show(size_t page)
    {
        for (size_t i = 0; i < m_Pages.size(); ++i)
            m_Pages[i]->SetActive(i == page);
    }
};

/// The look of a character's cell: its face in the grade's frame, the stars beneath and the name along the bottom.
void DressCharCell(CharListSlot& slot, Box cell, bool withName)
{
    // Without a name the slot still gets a label, in a hidden group, so NameLabel refers to a real
    // one either way.
    if (withName)
        slot.NameLabel = cell.CutBottom(38, 0).AddLabel(theme::Small.Sized(16).Outlined());
    else
        slot.NameLabel = cell.HiddenGroup("Name").AddLabel();
    // A square of the shorter side of what the name leaves. A cell 150 wide and 142 high keeps 104
    // above its name, so the picture is 104 by 104.
    const Box picture = cell.Centred(Vec2(std::min(cell.Size().x, cell.Size().y)));
    const ItemCellParts parts = picture.AddItemCell();
    slot.m_CharElementSprite = parts.frame;
    slot.m_CharFaceSprite = parts.icon;
    slot.m_SelectFrameObj = parts.selection;
    slot.m_LockObj = parts.lock;
    // The item cell brings a count, for which a character's slot gets no field here.
    parts.count.GetNode().SetActive(false);
    // The marks grow with the picture, as the same cell is used from small slots to large ones. A
    // side of 130 gives stars 104 wide, an element of 39 and a grade label about 44 by 34.
    const float side = picture.Size().x;
    slot.m_CharGradeSprite = picture.Anchored({0, -1}, {side * 0.8f, side * 0.19f}).AddSprite();
    slot.m_ElementSprite = picture.Anchored({-1, 1}, Vec2(side * 0.3f)).AddSprite();
    slot.m_strGradeLabel = picture.Anchored({1, 1}, {side * 0.34f, side * 0.26f}).AddLabel(theme::Overlay.Right());
}

/// The six stat rows of a character.
void BuildStatRows(CharacterView& view, const Box& place)
{
    const std::vector<Box> rows = place.Rows(MyCharBuffText::kStats, kStatRowGap);
    for (int stat = 0; stat < MyCharBuffText::kStats; ++stat)
    {
        Box row = rows[stat].Group("Stat").AddSurface(Surface::Raised, 4);
        auto& text = row.GetNode().Add<MyCharBuffText>();
        // Tells the row which stat it shows. The rows are also appended in this order, so in a
        // fresh view the place in the list equals the stat.
        text.m_StatIndex = stat;
        // The icon is as high as its row but never above 32.
        const float icon = std::min(row.Size().y, 32.f);
        text.m_IconSprite = row.CutLeft(icon, 6).Centred(Vec2(icon)).AddSprite();
        // Measured after the icon is cut, and kept because each cut shrinks the row. Of a rest of
        // 200 the first three labels take 64, 34 and 46 and their gaps 12, which leaves 44 for the
        // last.
        const float rest = row.Size().x;
        const TextStyle style = theme::Small.Sized(18).OneLine();
        text.m_TextLabel = row.CutLeft(rest * 0.32f, 4).AddLabel(theme::Small.Sized(18).Left());
        text.m_LevelLabel = row.CutLeft(rest * 0.17f, 4).AddLabel(style.Colored(theme::Mist));
        text.m_ValueLabel = row.CutLeft(rest * 0.23f, 4).AddLabel(style.Right());
        text.m_Value2Label = row.AddLabel(style.Colored(theme::Green).Right());
        view.m_MyCharBuffText.emplace_back(text);
    }
}

/// The model on its stand at the left of the box, and the stat rows beside it.
void BuildCharacter(CharacterView& view, Box place, float modelWidth = kModelWidth)
{
    // The cut shrinks `place`, so BuildStatRows below gets just the room beside the model.
    const Box column = place.CutLeft(modelWidth);
    const Box stand = column.Centred({modelWidth, std::min(column.Size().y, kStandHeight)});
    view.m_ModelingRoot = stand.AddModelStand(kHeroHeight);
    // Added to the root that AddModelStand has just returned, so the stand has to come first.
    view.m_CharSortOrderController = view.m_ModelingRoot->Add<CharSortOrderController>();
    BuildStatRows(view, place);
}

/// The name between the buttons that step to the previous and the next owned character.
template <class Window>
void BuildNameRow(Window& window, const std::string& className, Box row)
{
    // Fits a window that has the two click methods and an m_CharView. The class name is passed as
    // text, since the template parameter cannot supply it for the binding's name.
    row.CutLeft(theme::SmallestControl)
        .AddIconButton("ui_arrow_left", {},
                       Binding::To(window, &Window::ClickLeftCharBtn, className + "::ClickLeftCharBtn"));
    row.CutRight(theme::SmallestControl)
        .AddIconButton("ui_arrow_right", {},
                       Binding::To(window, &Window::ClickRightCharBtn, className + "::ClickRightCharBtn"));
    window.m_CharView.m_CharNameLabel = row.AddLabel(theme::Heading.OneLine());
}

// Builds the eight tabs for the kinds of battle, for the rune and the stat window. Captions,
// methods and names are matched by position, so the three arrays must keep the same order. The
// result keeps that order too, row by row: tab 5 is the second of the second row.
template <class Window>
std::vector<Ref<Toggle>> BuildKindTabs(Window& window, const Box& place,
                                       const std::array<void (Window::*)(), HeroStatSettingWindow::kPresets>& clicks,
                                       const std::array<const char*, HeroStatSettingWindow::kPresets>& names)
{
    std::vector<std::pair<Words, Binding>> tabs;
    for (size_t i = 0; i < clicks.size(); ++i)
        tabs.emplace_back(kBattleKinds[i], Binding::To(window, clicks[i], names[i]));
    // Two rows of four, as one group.
    const std::vector<Box> rows = place.Rows(2, 6);
    std::vector<Ref<Toggle>> toggles;
    for (int line = 0; line < 2; ++line)
    {
        const std::vector<Box> places = rows[line].Columns(4, 6);
        for (int i = 0; i < 4; ++i)
            toggles.emplace_back(places[i].AddTab(tabs[line * 4 + i].first, tabs[line * 4 + i].second));
    }
    Toggle::Group(toggles);
    return toggles;
}

// Turns a bare node into an empty place of a list, and returns the same node. The windows keep it
// as their m_EmptyPrefab, with the size of their list's cells bound in.
Node& EmptyCell(Node& node, Vec2 size)
{
    Box(node, size).Inset(6).AddSurface(Surface::Well, 0);
    return node;
}

// Characters window

void BuildDeckSlot(CharDeckSlot& slot, Box cell, int index)
{
    cell = cell.AddSurface(Surface::Well, 4);
    // A copy from before the cut. The strip at the bottom goes to the button that places a
    // character, `top` to the picture, and `whole` to the lock, which covers both.
    const Box whole = cell;
    const Box place = cell.CutBottom(44, 4);
    const Box top = cell;
    top.AddSprite("menu_heroes", theme::Mist.Faded(0.2f)).GetNode().SetScale(0.6f);

    // Only the picture, as large as the slot allows: the name is the selection's, above.
    const Box shown = top.HiddenGroup("Shown");
    // This group and the two below, for placing and for the lock, start hidden. The slot gets
    // their nodes to switch between them.
    slot.m_ShowRoot = shown.GetNode();
    auto& character = shown.GetNode().Add<CharListSlot>();
    DressCharCell(character, shown.AddBareButton(BIND(character, CharListSlot::ClickBtn)).face, false);
    slot.m_CharListSlot = character;
    shown.Anchored({1, 1}, Vec2(34)).AddIconButton("ui_ban", {}, BIND(slot, CharDeckSlot::ClickOutSetting));

    const Box settings = place.HiddenGroup("Place");
    slot.m_SettingBtnObj = settings.GetNode();
    settings.AddButton(Tone::Green, kPlace, BIND(slot, CharDeckSlot::ClickCharSetting));

    const Box locked = whole.HiddenGroup("Locked");
    slot.m_LockRoot = locked.GetNode();
    Box lockedRoom = locked.AddSurface(Surface::Pill, 2);
    // The prices are long for so narrow a slot: the currency's icon stands by the lock, and the price has the button.
    const std::vector<Box> marks = lockedRoom.CutTop(40, 2).Centred({84, 40}).Columns(2, 4);
    marks[0].AddSprite("ui_lock");
    marks[1].AddSprite(IconOf(Currency::Jewel));
    // The button has no words of its own: the slot writes the price into the label laid on its
    // face.
    Box unlock = lockedRoom.AddButton(Tone::Gold, Words{}, BIND(slot, CharDeckSlot::ClickUnlockBtn)).face.Inset(3, 0);
    slot.m_UnLockPriceLabel = unlock.AddLabel(theme::Price.Sized(19));
    slot.m_ArrayIndex = index;
    // With three open slots, the indexes 0, 1 and 2 start unlocked and those from 3 on locked.
    slot.m_isLock = index >= kOpenDeckSlots;
}

void BuildSkillPage(MyCharWindow& window, Box page)
{
    // A line for each skill grade, stored under that grade, so the window can fill a line by its
    // number.
    const std::vector<Box> lines = page.Rows(MyCharWindow::kSkillGrades, 4);
    for (int grade = 0; grade < MyCharWindow::kSkillGrades; ++grade)
    {
        Box line = lines[grade].Group("Skill").AddSurface(Surface::Raised, 4);
        auto& skill = line.GetNode().Add<CharSkillSlot>();
        skill.m_SkillIcon = line.CutLeft(40, 6).AddSprite();
        skill.m_SkillName = line.CutLeft(150, 6).AddLabel(theme::Small.Sized(18).Left());
        skill.m_SkillName->SetMarkUp(true);
        skill.m_Explain = line.AddLabel(theme::Small.Sized(18).Left());
        window.m_CharSkillSlot[grade] = skill;
    }
}

void BuildDeckPage(MyCharWindow& window, Box page)
{
    // Listed by hand because each tab has its own method. kDecks may not exceed the seven entries.
    const std::array clicks{&MyCharWindow::ClickSlot0, &MyCharWindow::ClickSlot1, &MyCharWindow::ClickSlot2,
                            &MyCharWindow::ClickSlot3, &MyCharWindow::ClickSlot4, &MyCharWindow::ClickSlot5,
                            &MyCharWindow::ClickSlot6};
    const std::vector<Box> tabs = page.CutTop(theme::SmallestControl, 8).Columns(MyCharWindow::kDecks, 6);
    for (int deck = 0; deck < MyCharWindow::kDecks; ++deck)
    {
        const std::string name = Format("MyCharWindow::ClickSlot{0}", deck);
        // The captions count from 1 and the methods from 0: the tab "1" calls ClickSlot0.
        window.m_DeckSlotToggle[deck] =
            tabs[deck].AddTab(std::to_string(deck + 1), Binding::To(window, clicks[deck], name));
    }
    Toggle::Group({window.m_DeckSlotToggle.begin(), window.m_DeckSlotToggle.end()});

    // Two rows of half the slots each, so kDeckSlots has to be even. Ten slots would give five
    // columns; with eleven the loop would read past the ten cells.
    const std::vector<Box> cells = page.Cells(MyCharWindow::kDeckSlots / 2, 2, 6);
    for (int slot = 0; slot < MyCharWindow::kDeckSlots; ++slot)
    {
        const Box cell = cells[slot].Group("DeckSlot");
        auto& deckSlot = cell.GetNode().Add<CharDeckSlot>();
        BuildDeckSlot(deckSlot, cell, slot);
        window.m_CharDeckSlot[slot] = deckSlot;
    }
}

void BuildAutoPage(MyCharWindow& window, Box page)
{
    page.CutTop(64, 8).AddLabel(theme::Quiet, kAutoHint);
    // The hint with its gap and this grid take 64 + 8 + 200 = 272 of the 290 that the page is
    // given.
    const std::vector<Box> cells = page.CutTop(200).Cells(3, 2, 10);
    for (int kind = 0; kind < kUnitKinds; ++kind)
    {
        Box cell = cells[kind].AddSurface(Surface::Raised, 8);
        cell.CutLeft(72, 8).AddSprite(Format("face_unit_{0}", kind));
        Toggle& toggle = cell.AddSwitch({});
        // The switches share one name. What tells them apart is the place in m_AutoSkill, which is
        // the kind of unit.
        toggle.SetName(NAME_OF(MyCharWindow::m_AutoSkill));
        window.m_AutoSkill.emplace_back(toggle);
    }
}

void BuildCharactersWindow(MyCharWindow& window)
{
    WindowFrame frame(window, kCharacters, BIND(window, MyCharWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    Box body = frame.body;

    window.m_CharView.m_CharNameLabel = body.CutTop(40, 6).AddLabel(theme::Heading.OneLine());
    // The left column holds the model, with the chosen character and the element in its corners
    // and the explanation beneath. The stat rows get the rest, which is why they are built last.
    Box hero = body.CutTop(236, 8);
    Box side = hero.CutLeft(kModelWidth);
    // Cut before the stand is made: of the 236 in height, 62 + 2 go to the explanation and 172
    // remain for the model.
    window.m_ExplainLabel = side.CutBottom(62, 2).AddLabel(theme::Small.Sized(18).Colored(theme::Mist));
    // The same two steps as in BuildCharacter, which cannot be used here because this column holds
    // more than the stand.
    window.m_CharView.m_ModelingRoot = side.AddModelStand(kHeroHeight);
    window.m_CharView.m_CharSortOrderController = window.m_CharView.m_ModelingRoot->Add<CharSortOrderController>();
    const Box selected = side.Anchored({-1, 1}, Vec2(64)).Group("Selected");
    window.m_SelectChar = selected.GetNode().Add<CharListSlot>();
    DressCharCell(*window.m_SelectChar, selected, false);
    window.m_ElementSprite = side.Anchored({1, 1}, Vec2(44)).AddSprite();
    BuildStatRows(window.m_CharView, hero);

    Box actions = body.CutTop(theme::ButtonHeight, 8);
    // The price button has a group of its own, so the window can show or hide it as a whole
    // through m_LevelUpBtnRoot.
    const Box levelUp = actions.CutRight(224, 8).Group("LevelUp");
    window.m_LevelUpBtnRoot = levelUp.GetNode();
    PriceButtonParts price = levelUp.AddPriceButton(Currency::Gold, BIND(window, MyCharWindow::ClickLevelUpBtn),
                                                    caption::LevelUp, Tone::Gold);
    // Besides the click, the window hears when the button goes down and up, and so can tell that
    // it is being held.
    price.button.SetPressAndRelease(BIND(window, MyCharWindow::PressLevelUpBtn),
                                    BIND(window, MyCharWindow::ReleaseLevelUpBtn));
    window.m_NeedGoldLabel = price.price;
    const std::vector<Box> editors = actions.Columns(3, 6);
    const std::array editorButtons{
        editors[0].AddButton(Tone::Blue, kRunes, BIND(window, MyCharWindow::ClickRuneBtn)),
        editors[1].AddButton(Tone::Blue, kWeaponsButton, BIND(window, MyCharWindow::ClickSpeialWeaponBtn)),
        editors[2].AddButton(Tone::Blue, kStatsButton, BIND(window, MyCharWindow::ClickHeroStatBtn))};
    // Each is one word, which reads better smaller than broken across two lines, as a word of kana would be.
    for (const ButtonParts& button : editorButtons)
        button.label->SetWraps(false);

    Box gear = body.CutTop(76, 8).AddSurface(Surface::Well, 4);
    window.m_CoolTimeLabel = gear.CutRight(150, 6).AddLabel(theme::Small.Colored(theme::Gold));
    // One column more than there are rune cells: the last is for the special weapon. The loop
    // below therefore runs up to and including kRuneCells.
    const std::vector<Box> gearCells = gear.Columns(MyCharWindow::kRuneCells + 1, 6);
    for (int cell = 0; cell <= MyCharWindow::kRuneCells; ++cell)
    {
        const Box place = gearCells[cell].Centred(Vec2(gear.Size().y));
        // The faded frame and picture mark the place, and the slot itself is added on top of them
        // afterwards.
        place.AddSprite("inframe1_light", theme::Mist.Faded(0.35f));
        place.Inset(14).AddSprite(cell < MyCharWindow::kRuneCells ? "rune_light" : "special_0", theme::Ink.Faded(0.5f));
        if (cell < MyCharWindow::kRuneCells)
            window.m_RuneListSlot[cell] = AddRuneListSlot(place);
        else
            window.m_CurSpecialWeaponSlot = AddSpecialWeaponListSlot(place);
    }

    // This group only carries the CharPages component. It has to exist before the tabs, whose
    // clicks are bound to it.
    const Box pagesRoot = body.Group("Pages");
    auto& pages = pagesRoot.GetNode().Add<CharPages>();
    const std::vector<Ref<Toggle>> tabs = body.CutTop(theme::SmallestControl, 8)
                                              .AddTabs({{kSkillPage, BIND(pages, CharPages::ClickSkillPage)},
                                                        {kDeckPage, BIND(pages, CharPages::ClickDeckPage)},
                                                        {kAutoPage, BIND(pages, CharPages::ClickAutoPage)}});
    // Switches the tab and shows the page in one go, so the two agree however the window gets
    // there. The references are captured by value, because the function outlives the locals here.
    window.m_ShowDeckPage = [deckTab = tabs[1], shown = Ref<CharPages>(pages)] {
        deckTab->SetOn(true);
        shown->ClickDeckPage();
    };
    const Box page = body.CutTop(290, 8);
    // In the order of the tabs above and of the numbers in CharPages: skills, deck, auto. The
    // first page starts visible and the other two hidden.
    const std::array builders{BuildSkillPage, BuildDeckPage, BuildAutoPage};
    for (size_t i = 0; i < builders.size(); ++i)
    {
        const Box shown = i == 0 ? page.Group("Page") : page.HiddenGroup("Page");
        pages.m_Pages[i] = shown.GetNode();
        builders[i](window, shown);
    }

    body.AddList(window.m_SlotList, 4, 142, [](CharListSlot& slot, const Box& cell) {
        // Marks the cells of the list. The selected character and the deck slots are dressed the
        // same way but do not get this mark.
        slot.m_isInven = true;
        DressCharCell(slot, cell.AddBareButton(BIND(slot, CharListSlot::ClickBtn)).face, true);
    });
    // Read after AddList, which sets up the grid the size comes from. The size is captured by
    // value for the empty places that are made later.
    const Vec2 cellSize = window.m_SlotList.m_Grid->CellSize();
    window.m_EmptyPrefab = [cellSize](Node& node) -> Node& { return EmptyCell(node, cellSize); };
}

// Rune window

/// How much of an item's cell is written out beneath its picture.
enum class CellWords
{
    // No words at all: the labels exist but are hidden, and the picture gets the whole cell.
    None,
    /// What it adds, on up to two lines.
    Gain,
    /// Its name, and what it adds.
    All
};

// What DressItemWords makes of a cell: two labels, which exist even when they are not to be seen,
// and the room left for the picture.
struct ItemCellLabels
{
    Ref<Label> name;
    Ref<Label> gain;
    Box picture;
};

ItemCellLabels DressItemWords(Box cell, CellWords words)
{
    const TextStyle gainStyle = theme::Small.Sized(18).Colored(theme::Green);
    if (words == CellWords::None)
    {
        // Both labels go into a hidden group, so a slot can write to them without asking which
        // kind of cell it is in.
        const Box hidden = cell.HiddenGroup("Words");
        return {hidden.AddLabel(), hidden.AddLabel(), cell};
    }
    // What is cut first lies lowest, so the gain stands beneath the name. With both, 24 + 24 are
    // cut and a cell 150 high keeps 102 for the picture; with the gain alone it is 40, for two
    // lines.
    Label& gain = words == CellWords::Gain ? cell.CutBottom(40, 0).AddLabel(gainStyle)
                                           : cell.CutBottom(24, 0).AddLabel(gainStyle.OneLine());
    Label& name = words == CellWords::All ? cell.CutBottom(24, 0).AddLabel(theme::Small.Sized(18).OneLine())
                                          : cell.HiddenGroup("Name").AddLabel();
    return {name, gain, cell.Centred(Vec2(std::min(cell.Size().x, cell.Size().y)))};
}

/// The look of a rune's or a special weapon's cell. `nameLabel` is the slot's field for the name.
template <class Slot>
void DressStackCell(Slot& slot, Box cell, CellWords words, Ref<Label> Slot::*nameLabel)
{
    // The two slot types share their other field names but call the name label differently, hence
    // the pointer to a member.
    const ItemCellLabels labels = DressItemWords(cell, words);
    slot.m_AddLvValueLabel = labels.gain;
    slot.*nameLabel = labels.name;
    const Box& picture = labels.picture;
    const ItemCellParts parts = picture.AddItemCell();
    slot.m_FrameSprite = parts.frame;
    slot.m_CharFaceSprite = parts.icon;
    slot.m_CntLabel = parts.count;
    slot.m_SelectedFrameObj = parts.selection;
    slot.m_LockObj = parts.lock;
    // Taken again because without words the picture is the whole cell and need not be square. The
    // grade then sits at the corner of the centred square: a side of 100 gives it 40 by 28.
    const float side = std::min(picture.Size().x, picture.Size().y);
    slot.m_strGradeLabel =
        picture.Centred(Vec2(side)).Anchored({-1, 1}, {side * 0.4f, side * 0.28f}).AddLabel(theme::Overlay.Left());
}

// This and its twin for special weapons fix the name field, and have the form in which
// BuildEditorSlot takes its `dress`.
void DressRuneCell(RuneListSlot& slot, Box cell, CellWords words)
{
    DressStackCell(slot, cell, words, &RuneListSlot::m_RuneNameLabel);
}

void DressSpecialWeaponCell(SpecialWeaponListSlot& slot, Box cell, CellWords words)
{
    DressStackCell(slot, cell, words, &SpecialWeaponListSlot::m_SpecialWeaponNameLabel);
}

/// A slot of an editor: its cell, the button that places the selection in it and the one that takes it out.
template <class Slot, class Dress>
Ref<Slot> BuildEditorSlot(Box place, std::string_view placeholder, Binding placeIt, Binding takeOut, Dress dress)
{
    place = place.AddSurface(Surface::Well, 4);
    place.CutBottom(48, 4).AddButton(Tone::Green, kPlace, std::move(placeIt));
    Box picture = place;
    // The same 40 that DressItemWords cuts for CellWords::Gain. It puts the placeholder exactly
    // behind the picture of the cell, so the two heights have to change together.
    picture.CutBottom(40, 0);
    const Box empty = picture.Centred(Vec2(std::min(picture.Size().x, picture.Size().y)));
    empty.AddSprite("inframe1_light", theme::Mist.Faded(0.35f));
    empty.Inset(16).AddSprite(placeholder, theme::Ink.Faded(0.5f));
    // The cell is a group apart from the placeholder, which remains in view when the cell is
    // hidden.
    const Box cellBox = place.Group("Cell");
    auto& slot = cellBox.GetNode().template Add<Slot>();
    dress(slot, cellBox, CellWords::Gain);
    // Anchored in the slot and not in the cell, and added after the cell, whose corner it
    // overlaps.
    place.Anchored({1, 1}, Vec2(40)).AddIconButton("ui_ban", {}, std::move(takeOut));
    return slot;
}

void BuildRuneWindow(RuneSettingWindow& window)
{
    WindowFrame frame(window, kRunes, BIND(window, RuneSettingWindow::CloseWindow));
    window.m_MainPanel = frame.panel;
    Box body = frame.body;
    BuildNameRow(window, "RuneSettingWindow", body.CutTop(theme::SmallestControl, 6));
    BuildCharacter(window.m_CharView, body.CutTop(236, 8));

    // The height is that of two rows of tabs and the gap of 6 that BuildKindTabs puts between
    // them.
    const std::vector<Ref<Toggle>> toggles = BuildKindTabs(
        window, body.CutTop(2 * theme::SmallestControl + 6, 8),
        {&RuneSettingWindow::ClickSlot0, &RuneSettingWindow::ClickSlot1, &RuneSettingWindow::ClickSlot2,
         &RuneSettingWindow::ClickSlot3, &RuneSettingWindow::ClickSlot4, &RuneSettingWindow::ClickSlot5,
         &RuneSettingWindow::ClickSlot6, &RuneSettingWindow::ClickSlot7},
        {"RuneSettingWindow::ClickSlot0", "RuneSettingWindow::ClickSlot1", "RuneSettingWindow::ClickSlot2",
         "RuneSettingWindow::ClickSlot3", "RuneSettingWindow::ClickSlot4", "RuneSettingWindow::ClickSlot5",
         "RuneSettingWindow::ClickSlot6", "RuneSettingWindow::ClickSlot7"});
    // The copy does not check for room: m_DeckSlotToggle needs a place for each of the eight
    // toggles.
    std::ranges::copy(toggles, window.m_DeckSlotToggle.begin());

    // The methods that place a rune, and below those that take one out, by slot. Both lists have
    // five entries, so kSlots may not exceed five.
    const std::array places{&RuneSettingWindow::ClickRuneSetting0, &RuneSettingWindow::ClickRuneSetting1,
                            &RuneSettingWindow::ClickRuneSetting2, &RuneSettingWindow::ClickRuneSetting3,
                            &RuneSettingWindow::ClickRuneSetting4};
    const std::array outs{&RuneSettingWindow::ClickOutSetting0, &RuneSettingWindow::ClickOutSetting1,
                          &RuneSettingWindow::ClickOutSetting2, &RuneSettingWindow::ClickOutSetting3,
                          &RuneSettingWindow::ClickOutSetting4};
    const std::vector<Box> slots = body.CutTop(180, 8).Columns(RuneSettingWindow::kSlots, 6);
    for (int slot = 0; slot < RuneSettingWindow::kSlots; ++slot)
    {
        Ref<RuneListSlot> cell = BuildEditorSlot<RuneListSlot>(
            slots[slot], "rune_light",
            Binding::To(window, places[slot], Format("RuneSettingWindow::ClickRuneSetting{0}", slot)),
            Binding::To(window, outs[slot], Format("RuneSettingWindow::ClickOutSetting{0}", slot)), DressRuneCell);
        // The same component serves the deck here and the list below, and this type is how it
        // knows where it stands.
        cell->m_RuneListSlotType = RuneListSlotType::RuneDeck;
        window.m_RuneList[slot] = cell;
    }

    // In the list the whole cell is a button and shows both name and gain, while the slots above
    // show the gain alone.
    body.AddList(window.m_SlotList, 3, 150, [](RuneListSlot& slot, const Box& cell) {
        slot.m_RuneListSlotType = RuneListSlotType::RuneList;
        DressRuneCell(slot, cell.AddBareButton(BIND(slot, RuneListSlot::ClickBtn)).face, CellWords::All);
    });
    const Vec2 cellSize = window.m_SlotList.m_Grid->CellSize();
    window.m_EmptyPrefab = [cellSize](Node& node) -> Node& { return EmptyCell(node, cellSize); };
}

// Special-weapon window

void BuildSpecialWeaponWindow(SpecialWeaponSettingWindow& window)
{
    WindowFrame frame(window, kSpecialWeapons, BIND(window, SpecialWeaponSettingWindow::CloseWindow), 880);
    window.m_MainPanel = frame.panel;
    Box body = frame.body;
    BuildNameRow(window, "SpecialWeaponSettingWindow", body.CutTop(theme::SmallestControl, 6));
    BuildCharacter(window.m_CharView, body.CutTop(236, 8));

    using W = SpecialWeaponSettingWindow;
    // As in the rune window, the position in these two lists is the slot, and five entries are the
    // limit for kSlots.
    const std::array places{&W::ClickSpecialWeaponSetting0, &W::ClickSpecialWeaponSetting1,
                            &W::ClickSpecialWeaponSetting2, &W::ClickSpecialWeaponSetting3,
                            &W::ClickSpecialWeaponSetting4};
    const std::array outs{&W::ClickOutSetting0, &W::ClickOutSetting1, &W::ClickOutSetting2, &W::ClickOutSetting3,
                          &W::ClickOutSetting4};
    const std::vector<Box> slots = body.CutTop(180, 8).Columns(W::kSlots, 6);
    for (int slot = 0; slot < W::kSlots; ++slot)
    {
        Ref<SpecialWeaponListSlot> cell = BuildEditorSlot<SpecialWeaponListSlot>(
            slots[slot], "special_0",
            Binding::To(window, places[slot], Format("SpecialWeaponSettingWindow::ClickSpecialWeaponSetting{0}", slot)),
            Binding::To(window, outs[slot], Format("SpecialWeaponSettingWindow::ClickOutSetting{0}", slot)),
            DressSpecialWeaponCell);
        // Set after BuildEditorSlot, which knows nothing of the types that tell a deck slot from a
        // list cell.
        cell->m_SpecialWeaponListSlotType = SpecialWeaponListSlotType::SpecialWeaponDeck;
        window.m_SpecialWeaponList[slot] = cell;
    }

    body.AddList(window.m_SlotList, 3, 160, [](SpecialWeaponListSlot& slot, const Box& cell) {
        slot.m_SpecialWeaponListSlotType = SpecialWeaponListSlotType::SpecialWeaponList;
        DressSpecialWeaponCell(slot, cell.AddBareButton(BIND(slot, SpecialWeaponListSlot::ClickBtn)).face,
                               CellWords::All);
    });

    constexpr int kWeaponPictures = 9;
    // The place in the list is the number in the sprite's name: entry 3 is "special_3". A further
    // picture needs a higher count here.
    for (int weapon = 0; weapon < kWeaponPictures; ++weapon)
        window.m_WeaponSprites.push_back(Format("special_{0}", weapon));
}

// Stat-point window

void BuildStatWindow(HeroStatSettingWindow& window)
{
    WindowFrame frame(window, kStatPoints, BIND(window, HeroStatSettingWindow::CloseWindow), 760);
    window.m_MainPanel = frame.panel;
    Box body = frame.body;
    BuildNameRow(window, "HeroStatSettingWindow", body.CutTop(theme::SmallestControl, 6));

    // Six rows and the five gaps between them, which makes each row exactly as high as the
    // smallest control, so the plus buttons fit beside the rows.
    Box hero = body.CutTop(6 * theme::SmallestControl + 5 * kStatRowGap, 8);
    // Cut from the same strip as the stat rows and divided with the same gap, so each button
    // stands level with its stat. This holds while both classes count the same number of stats.
    const Box buttons = hero.CutRight(theme::SmallestControl, 6);
    // The model gives up the width that the buttons took, so the stat rows are narrower than in
    // the rune window only by the gap of 6.
    BuildCharacter(window.m_CharView, hero, kModelWidth - theme::SmallestControl);
    using W = HeroStatSettingWindow;
    // Click, press and release of each stat, matched by position. A stat added to one list has to
    // be added to all three.
    const std::array clicks{&W::ClickStatLevelUp0, &W::ClickStatLevelUp1, &W::ClickStatLevelUp2,
                            &W::ClickStatLevelUp3, &W::ClickStatLevelUp4, &W::ClickStatLevelUp5};
    const std::array presses{&W::PressStatLevelUp0, &W::PressStatLevelUp1, &W::PressStatLevelUp2,
                             &W::PressStatLevelUp3, &W::PressStatLevelUp4, &W::PressStatLevelUp5};
    const std::array releases{&W::ReleaseStatLevelUp0, &W::ReleaseStatLevelUp1, &W::ReleaseStatLevelUp2,
                              &W::ReleaseStatLevelUp3, &W::ReleaseStatLevelUp4, &W::ReleaseStatLevelUp5};
    const std::vector<Box> plusPlaces = buttons.Rows(W::kStats, kStatRowGap);
    for (int stat = 0; stat < W::kStats; ++stat)
    {
        ButtonParts plus = plusPlaces[stat].AddButton(
            Tone::Gold, "+",
            Binding::To(window, clicks[stat], Format("HeroStatSettingWindow::ClickStatLevelUp{0}", stat)));
        plus.button.SetPressAndRelease(
            Binding::To(window, presses[stat], Format("HeroStatSettingWindow::PressStatLevelUp{0}", stat)),
            Binding::To(window, releases[stat], Format("HeroStatSettingWindow::ReleaseStatLevelUp{0}", stat)));
    }

    Box points = body.CutTop(theme::ButtonHeight, 8).AddSurface(Surface::Raised, 6);
    // Cut from the right, so on the screen the words come first, then the number of points, then
    // the reset button.
    points.CutRight(180, 8).AddButton(Tone::Red, kReset, BIND(window, HeroStatSettingWindow::ClickResetStatBtn));
    window.m_LeftStatPointLabel = points.CutRight(90, 6).AddLabel(theme::Price.Sized(30));
    points.AddLabel(theme::Body.Left(), kPointsLeft);

    const std::vector<Ref<Toggle>> toggles = BuildKindTabs(
        window, body.CutTop(2 * theme::SmallestControl + 6, 8),
        {&W::ClickSlot0, &W::ClickSlot1, &W::ClickSlot2, &W::ClickSlot3, &W::ClickSlot4, &W::ClickSlot5, &W::ClickSlot6,
         &W::ClickSlot7},
        {"HeroStatSettingWindow::ClickSlot0", "HeroStatSettingWindow::ClickSlot1", "HeroStatSettingWindow::ClickSlot2",
         "HeroStatSettingWindow::ClickSlot3", "HeroStatSettingWindow::ClickSlot4", "HeroStatSettingWindow::ClickSlot5",
         "HeroStatSettingWindow::ClickSlot6", "HeroStatSettingWindow::ClickSlot7"});
    std::ranges::copy(toggles, window.m_DeckSlotToggle.begin());
}
} // namespace

CharListSlot& AddCharListSlot(const Box& place)
{
    const Box cell = place.Group("Character");
    auto& slot = cell.GetNode().Add<CharListSlot>();
    // A square cell is too small for the name beneath the picture.
    constexpr float kRoomForName = 38;
    // The name needs 38 beyond a square: a cell 100 wide shows it from a height of 138, and at 137
    // only the picture.
    DressCharCell(slot, cell, cell.Size().y >= cell.Size().x + kRoomForName);
    return slot;
}

// Adds a rune's cell in a group of its own within the place, without words. The gear strip of the
// characters window uses it as well.
RuneListSlot& AddRuneListSlot(const Box& place)
{
    const Box cell = place.Group("Rune");
    auto& slot = cell.GetNode().Add<RuneListSlot>();
    DressRuneCell(slot, cell, CellWords::None);
    return slot;
}

SpecialWeaponListSlot& AddSpecialWeaponListSlot(const Box& place)
{
    const Box cell = place.Group("SpecialWeapon");
    auto& slot = cell.GetNode().Add<SpecialWeaponListSlot>();
    DressSpecialWeaponCell(slot, cell, CellWords::None);
    return slot;
}

// Of loot only the picture shows; it would be gone before its words were read.

CharListSlot& BuildCharListSlot(Node& node)
{
    // Here the component goes on the given node itself, not on a new group as in AddCharListSlot,
    // and the size is fixed at 130 by 130.
    auto& slot = node.Add<CharListSlot>();
    DressCharCell(slot, Box(node, {130, 130}), false);
    return slot;
}

RuneListSlot& BuildRuneListSlot(Node& node)
{
    auto& slot = node.Add<RuneListSlot>();
    DressRuneCell(slot, Box(node, {130, 130}), CellWords::None);
    return slot;
}

SpecialWeaponListSlot& BuildSpecialWeaponListSlot(Node& node)
{
    auto& slot = node.Add<SpecialWeaponListSlot>();
    DressSpecialWeaponCell(slot, Box(node, {130, 130}), CellWords::None);
    return slot;
}

// Publishes the windows through the scene's main object and its list of windows, and hands each to
// its builder. The builders share no state, so none relies on another having run.
void BuildCharacterWindows(SceneParts& scene)
{
    BuildCharactersWindow(Publish(scene.main.temp_MyCharWindow, scene.windows));
    BuildRuneWindow(Publish(scene.main.temp_RuneSettingWindow, scene.windows));
    BuildSpecialWeaponWindow(Publish(scene.main.temp_SpecialWeaponSettingWindow, scene.windows));
    BuildStatWindow(Publish(scene.main.temp_HeroStatSettingWindow, scene.windows));
}
} // namespace cobalt
