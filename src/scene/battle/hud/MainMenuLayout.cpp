/*
 * Builds the main menu: the bar along the bottom, the two sheets that rise from behind it, and the
 * shortcuts at the battlefield's edges. BuildMainMenu publishes the window and passes it to one
 * builder per part; these bind buttons to the window's handlers and store in it the labels, marks
 * and roots that it changes later. Tiles fills the sheets cell by cell, so the order of the calls
 * is the order on screen. The battle HUD's window must be published beforehand, because one
 * shortcut is registered there.
 */
#include "battle/hud/StageWindow.h"
#include "core/PlayerTypes.h"
#include "engine/platform/Format.h"
#include "scene/battle/hud/HudLayout.h"
#include "ui/menu/MainMenuWindow.h"

namespace cobalt::hud
{
namespace
{
constexpr Caption kTurret{21200};
constexpr Caption kHeroes{21201};
constexpr Caption kCards{21202};
constexpr Caption kBattle{21203};
constexpr Caption kMore{21204};
constexpr Caption kDaily{21205};
constexpr Caption kQuests{21206};
constexpr Caption kChat{21207};
constexpr Caption kStarter{21208};
constexpr Caption kEvent{21209};
constexpr Caption kTenCards{21210};
constexpr Caption kClimb{21211};
constexpr Caption kDiamonds{21212};
constexpr Caption kChests{21213};
constexpr Caption kSpecialBoss{21214};
constexpr Caption kPvP{21215};
constexpr Caption kTeamPvP{21216};
constexpr Caption kInfinity{21217};
constexpr Caption kDefence{21218};
constexpr Caption kDamageTrial{21219};
constexpr Caption kRebirth{21220};
constexpr Caption kTickets{21221};
constexpr Caption kStats{21222};
constexpr Caption kGrowth{21223};
constexpr Caption kWeapons{21224};
constexpr Caption kArmour{21225};
constexpr Caption kAddons{21226};
constexpr Caption kSkills{21227};
constexpr Caption kPassives{21228};
constexpr Caption kPets{21229};
constexpr Caption kRelics{21230};
constexpr Caption kTowers{21231};
constexpr Caption kSummon{21232};
constexpr Caption kCraft{21233};
constexpr Caption kBag{21234};
constexpr Caption kFloorPrizes{21235};
constexpr Caption kHome{21236};
constexpr Caption kJewels{21237};
constexpr Caption kGold{21238};
constexpr Caption kEnergy{21239};
constexpr Caption kSkillCard{21240};
constexpr Caption kSkillCards{21241};

// What a button needs: its icon, its words and its handler. The icon is a view and owns no text,
// so the name must outlive the call that uses it; the links here are built from literals.
struct Link
{
    std::string_view icon;
    Caption words;
    Binding onClick;
};

/// Hands out the cells of a grid one after another, each as a button.
class Tiles
{
public:
    Tiles(const Box& room, int columns, int rows) : m_Cells(room.Cells(columns, rows, 5)) {}

    ButtonParts Add(const Link& link)
    {
        // Each call moves on to the next cell. One tile more than columns × rows makes at() throw
        // std::out_of_range, so a new tile may need a larger grid: the battle panel fills its 4 ×
        // 3 and the menu panel its 5 × 4 exactly.
        return m_Cells.at(m_Next++).AddIconButton(link.icon, link.words, link.onClick);
    }

    /// A tile with an amount of something in its corner. Returns the amount's label.
    Label& AddWithAmount(const Link& link, std::string_view icon, float width)
    {
        const ButtonParts parts = Add(link);
        // The icon moves left by half of the amount's width to make room for it: 33 units for a
        // ticket count 66 wide.
        parts.icon->GetNode().SetX(-width / 2);
        const Box corner = parts.face.Inset(5, 14).Anchored({1, 1}, {width, 24});
        return corner.AddAmount(icon, theme::Price.Sized(18));
    }

    Label& AddWithTickets(const Link& link, int ticket)
    {
        return AddWithAmount(link, Format("ticket_{0}", ticket), 66);
    }

    void AddWithPrice(const Link& link, int jewels)
    {
        const ButtonParts parts = Add(link);
        // Half of the price's width of 60, as in AddWithAmount. Of the 42 units of height, the
        // jewel gets 20 and the number the other 22.
        parts.icon->GetNode().SetX(-30);
        Box price = parts.face.Inset(4, 6).Anchored({1, 1}, {60, 42});
        price.CutTop(20, 0).AddSprite(IconOf(Currency::Jewel));
        price.AddLabel(theme::Price.Sized(18), Format("{0:N0}", jewels));
    }

private:
    std::vector<Box> m_Cells;
    size_t m_Next = 0;
};

/// Makes a panel that just hides behind the bar while it is lowered, and stands on it at `raised`. Returns its room.
Box AddSubPanel(Node& parent, Ref<Node>& root, float raised)
{
    // The sheet is as high as the way it travels. This is what makes one movement enough to bring
    // it from fully behind the bar to standing on it.
    const float height = raised - MainMenuWindow::kLowered;
    root = parent.AddChild("Sub-panel");
    // The sheet hangs below its root by `raised`, so that moving the root alone places it. Say
    // kLowered is 0 and `raised` is 400: with the root at 0 the sheet's top is level with the
    // bar's top, and with the root at 400 its bottom is.
    const Box sheet = Box(*root, {kScreenSize.x, height})
                          .Moved({0, -kScreenSize.y / 2 + kMenuBarHeight + height / 2 - raised})
                          .Group("Sheet");
    sheet.AddBlocker();
    sheet.AddSprite("hud_deck");
    // Out of sight it need not be drawn.
    KeepFresh(*root, [&moving = *root, &node = sheet.GetNode()] {
        node.SetActive(moving.Position().y > MainMenuWindow::kLowered);
    });
    return sheet.Inset(kSideMargin).Moved({0, -3});
}

void BuildBattlePanel(MainMenuWindow& menu, Node& parent)
{
    Tiles tiles(AddSubPanel(parent, menu.m_SubBattlePanelRoot, MainMenuWindow::kBattlePanelRaised), 4, 3);
    // The labels are indexed by ticket, and operator[] does not check the index. The list is
    // therefore sized before addMode runs, and a ticket passed to addMode must be less than
    // Ticket::Revival.
    menu.m_DungeonTicketLabel.resize(Ticket::Revival);
    const auto addMode = [&](int ticket, const Link& link) {
        menu.m_DungeonTicketLabel[ticket] = tiles.AddWithTickets(link, ticket);
    };
    tiles.Add({"menu_climb", kClimb, BIND(menu, MainMenuWindow::ClickNormalDungeonBtn)});
    addMode(Ticket::RubyDungeon, {"menu_diamond_dungeon", kDiamonds, BIND(menu, MainMenuWindow::ClickRubyDungeonBtn)});
    addMode(Ticket::ChestDungeon, {"menu_chest_dungeon", kChests, BIND(menu, MainMenuWindow::ClickChestDungeonBtn)});
    addMode(Ticket::SpecialBoss,
            {"menu_special_boss", kSpecialBoss, BIND(menu, MainMenuWindow::ClickSpecialBossDungeonBtn)});
    addMode(Ticket::PvP, {"menu_pvp", kPvP, BIND(menu, MainMenuWindow::ClickPvPBtn)});
    addMode(Ticket::TotalPvP, {"menu_team_pvp", kTeamPvP, BIND(menu, MainMenuWindow::ClickTotalPvPBtn)});
    addMode(Ticket::InfinityDungeon, {"menu_infinity", kInfinity, BIND(menu, MainMenuWindow::ClickInfinityDungeonBtn)});
    // Ticket::Revival is one past the end of that list, so its label has a field of its own and
    // does not go through addMode.
    menu.m_RivivalTicketCntLabel =
        tiles.AddWithTickets({"menu_rebirth", kRebirth, BIND(menu, MainMenuWindow::ClicRevivalBtn)}, Ticket::Revival);
    tiles.Add({"menu_defence", kDefence, BIND(menu, MainMenuWindow::ClickDefenceTowerBtn)});
    tiles.Add({"menu_dps", kDamageTrial, BIND(menu, MainMenuWindow::ClickDPSDungeonBtn)});
    tiles.Add({"menu_ranking", caption::Ranking, BIND(menu, MainMenuWindow::ClickStageRankingBtn)});
    tiles.Add({"menu_ticket", kTickets, BIND(menu, MainMenuWindow::ClickTicketBtn)});
}

void BuildMenuPanel(SceneParts& scene, MainMenuWindow& menu, Node& parent)
{
    Tiles tiles(AddSubPanel(parent, menu.m_SubMenuPanelRoot, MainMenuWindow::kMenuPanelRaised), 5, 4);
    tiles.Add({"menu_stats", kStats, BIND(menu, MainMenuWindow::ClickStatBtn)});
    tiles.Add({"menu_hero_stats", kGrowth, BIND(menu, MainMenuWindow::ClickMyCharStatBtn)});
    // The mark goes on the face of the tile just made. It starts hidden, and the window keeps its
    // node to show it.
    menu.m_WeaponNewMark =
        AddMark(tiles.Add({"menu_weapon", kWeapons, BIND(menu, MainMenuWindow::ClickMyWeaponBtn)}).face);
    tiles.Add({"menu_armor", kArmour, BIND(menu, MainMenuWindow::ClickMyEquipBtn)});
    tiles.Add({"menu_addon", kAddons, BIND(menu, MainMenuWindow::ClickAddonBtn)});
    tiles.Add({"menu_skill", kSkills, BIND(menu, MainMenuWindow::ClickSkillBtn)});
    tiles.Add({"menu_passive", kPassives, BIND(menu, MainMenuWindow::ClickPassiveBtn)});
    menu.m_PetNewMark = AddMark(tiles.Add({"menu_pet", kPets, BIND(menu, MainMenuWindow::ClickMyPetBtn)}).face);
    tiles.Add({"menu_relic", kRelics, BIND(menu, MainMenuWindow::ClickRelicBtn)});
    tiles.Add({"menu_tower", kTowers, BIND(menu, MainMenuWindow::ClickTowerBtn)});
    tiles.Add({"menu_summon", kSummon, BIND(menu, MainMenuWindow::ClickSummonBtn)});
    tiles.Add({"menu_craft", kCraft, BIND(menu, MainMenuWindow::ClickMakingBtn)});
    tiles.Add({"menu_bag", kBag, BIND(menu, MainMenuWindow::ClickItemInvenBtn)});
    // This mark is handed to the scene and not to the menu, like the one for the daily missions in
    // BuildShortcuts.
    scene.floorRewardMark =
        AddMark(tiles.Add({"menu_floor_reward", kFloorPrizes, BIND(menu, MainMenuWindow::ClickStageClearReward)}).face);
    tiles.Add({"menu_home", kHome, BIND(menu, MainMenuWindow::ClickHomeShopBtn)});
    tiles.Add({"menu_jewels", kJewels, BIND(menu, MainMenuWindow::ClickRubyShopBtn)});
    tiles.Add({"menu_gold", kGold, BIND(menu, MainMenuWindow::ClickGoldBtn)});
    // The price is written once, while building, from the window's own constant.
    tiles.AddWithPrice({"menu_energy", kEnergy, BIND(menu, MainMenuWindow::ClickChargeEnergyBtn)},
                       MainMenuWindow::kEnergyPrice);
    tiles.AddWithPrice({"menu_skill_card", kSkillCard, BIND(menu, MainMenuWindow::ClickRewardBtnSkillDrop)},
                       MainMenuWindow::kSkillCardPrice);
    tiles.AddWithPrice({"menu_skill_cards", kSkillCards, BIND(menu, MainMenuWindow::ClickRewardBtnx10)},
                       MainMenuWindow::kTenCardsPrice);
}

void BuildBar(MainMenuWindow& menu, Node& panel)
{
    const Box bar = Box::Screen(panel).CutBottom(kMenuBarHeight);
    bar.AddBlocker();
    bar.AddSprite("hud_menu_bar");
    const std::vector<Box> places = bar.Inset(4, 4).Moved({0, -1}).Columns(6, 2);
    // Each call of `add` takes the next of the six columns. Nothing checks for the end here,
    // unlike in Tiles, so a seventh button needs a seventh column first.
    auto place = places.begin();
    const auto add = [&place](const Link& link, const bool* isLit = nullptr) {
        const ButtonParts parts = (place++)->AddBareButton(link.onClick);
        // A button with a flag gets a light that follows it. The flag is held by pointer and read
        // each frame, so it must live as long as the button; the two used below are members of the
        // menu. The light is added before words and icon and so lies behind them.
        if (isLit)
            KeepFresh(parts.face.GetNode(),
                      [isLit, &light = parts.face.AddSprite("ui_tab_on")] { light.SetActive(*isLit); });
        Box room = parts.face.Inset(4, 4);
        room.CutBottom(26, -2).AddLabel(theme::Overlay.Sized(20), link.words);
        room.AddSprite(link.icon);
        return parts;
    };
    add({"menu_turret", kTurret, BIND(menu, MainMenuWindow::ClickTurretShopBtn)});
    // The inset brings the mark in from the corner of the wide button, closer to the icon.
    menu.m_CharNewMark =
        AddMark(add({"menu_heroes", kHeroes, BIND(menu, MainMenuWindow::ClickMyCharBtn)}).face.Inset(12, 6));
    add({"menu_cards", kCards, BIND(menu, MainMenuWindow::ClickCardListBtn)});
    add({"menu_battle", kBattle, BIND(menu, MainMenuWindow::ClickSubBattleBtn)}, &menu.m_isShowSubBattlePanel);
    add({"menu_shop", caption::Shop, BIND(menu, MainMenuWindow::ClickShopBtn)});
    // This button has two handlers: ClickSubMenuBtn from the link, and ClickMenuBtn added to it
    // here.
    add({"menu_more", kMore, BIND(menu, MainMenuWindow::ClickSubMenuBtn)}, &menu.m_isShowSubMenuPanel)
        .button.AddClick(BIND(menu, MainMenuWindow::ClickMenuBtn));
}

/// Returns the icon's plate, whose node is the button's face.
Box AddShortcut(Node& parent, Edge edge, int row, const Link& link)
{
    return DressEdgeButton(EdgePlace(parent, edge, row).AddBareButton(link.onClick).face, link.icon, link.words);
}

void BuildShortcuts(SceneParts& scene, MainMenuWindow& menu, Node& panel)
{
    // BuildHud publishes the stage window before it calls BuildMainMenu; in the other order there
    // would be nothing to dereference here.
    StageWindow& hud = *scene.main.temp_StageWindow;
    menu.m_LobbyNoticeCntLabel =
        AddShortcut(panel, Edge::Left, 0, {"menu_mail", caption::Mail, BIND(menu, MainMenuWindow::ClickMailBox)})
            .AddBadge();
    // The label's parent is the whole badge, so the window can hide the count together with its
    // backing.
    menu.m_LobbyNoticeCntLabelRoot = menu.m_LobbyNoticeCntLabel->GetNode().Parent();
    scene.dayMissionMark =
        AddMark(AddShortcut(panel, Edge::Left, 1, {"menu_daily", kDaily, BIND(menu, MainMenuWindow::ClickDayMission)}));
    AddShortcut(panel, Edge::Left, 2, {"menu_quest", kQuests, BIND(menu, MainMenuWindow::ClickQuestBtn)});
    AddShortcut(panel, Edge::Left, 3, {"menu_chat", kChat, BIND(menu, MainMenuWindow::ClickChatBtn)});
    // The starter offer has a node to itself, which the stage window can switch off. Being in the
    // last row of its column, it leaves no gap when it goes.
    hud.m_BeginnerSetBtnObj = panel.AddChild("Beginner set");
    AddShortcut(*hud.m_BeginnerSetBtnObj, Edge::Left, 4,
                {"menu_starter", kStarter, BIND(menu, MainMenuWindow::ClickbeginnerBtn)});

    // The menu takes rows 0 and 1 on this side. Rows 2 and 3 belong to the rewards and army
    // buttons in DrawersLayout.cpp, so a third shortcut here would lie over the first of them.
    AddShortcut(panel, Edge::Right, 0, {"menu_event", kEvent, BIND(menu, MainMenuWindow::ClickItemShopBtn)});
    const Box pack = AddShortcut(panel, Edge::Right, 1,
                                 {"menu_cards_ten", kTenCards, BIND(menu, MainMenuWindow::ClickRewardBtnETC)});
    pack.Anchored({1, 1}, {26, 26}).Moved({6, 4}).AddSprite(IconOf(Currency::Jewel));

    // Lands in the right end of the HUD's top row, with the same side margin and the same drop
    // below the currency bar. BuildTopRow leaves that corner empty for it.
    Box::Screen(panel)
        .Inset(kSideMargin, theme::CurrencyBarHeight)
        .Anchored({1, 1}, Vec2(theme::SmallestControl))
        .AddIconButton("menu_options", {}, BIND(menu, MainMenuWindow::ClickOptionBtn));
}
} // namespace

void BuildMainMenu(SceneParts& scene)
{
    auto& menu = Publish(scene.main.temp_MainMenuWindow, scene.menu);
    Node& panel = menu.GetNode().AddChild("Panel");
    menu.m_MainPanel = panel;
    // The order sets the depth: the sheets rise in front of the shortcuts, and the bar comes last
    // so that a lowered sheet is hidden behind it.
    BuildShortcuts(scene, menu, panel);
    BuildBattlePanel(menu, panel);
    BuildMenuPanel(scene, menu, panel);
    BuildBar(menu, panel);
}
} // namespace cobalt::hud
