/*
 * Lays out the shop's windows: three product tabs, two special offers, the thanks after a
 * purchase, two event windows and two exchanges. BuildShopWindows publishes a window and hands it
 * to a builder, which opens a WindowFrame and carves up its body. A cut takes its strip off the
 * box and leaves the rest, so the order of the cuts is the layout, and what is added last fills
 * what remains. The builders store labels and sprites in fields of the window or its slot, so that
 * texts and pictures can be set through them later.
 */
#include "core/SmallDisplays.h"
#include "economy/exchange/Exchanges.h"
#include "economy/shops/OfferWindows.h"
#include "economy/shops/ShopManager.h"
#include "economy/shops/ShopWindows.h"
#include "engine/widgets/TextInput.h"
#include "scene/economy/EconomyScene.h"
#include "scene/economy/EconomyWidgets.h"

namespace cobalt
{
namespace
{
// Serves twice: as the name of the first tab and as the words on the buy button of each product in
// it.
constexpr Caption kSummons{20300};
constexpr Caption kOffers{20320};
constexpr Caption kJewels{20321};
constexpr Caption kSpecialOffer{20322};
constexpr Caption kThankYou{20323};
constexpr Caption kPaid{20324};
constexpr Caption kEvent{20115};
constexpr Caption kEventNotice{20325};
constexpr Caption kPromoRules{20326};
constexpr Caption kVisitPage{20327};
constexpr Caption kPromoHint{20328};
constexpr Caption kGoldExchange{20329};
constexpr Caption kTicketExchange{20330};

// One height for the three tabs, so the frame keeps its size when one tab's window gives way to
// another's.
constexpr float kShopHeight = 1120;
constexpr float kProductHeight = 292;

/// The frame of one tab of the shop. Each tab is a window of its own, so its row of tabs never changes.
template <class Window>
WindowFrame ShopFrame(Window& window, Binding close, ShopTab shown, const std::array<Binding, 3>& switches)
{
    // The caller gets this frame back with the row of tabs already cut off, so its body is the
    // room left for products.
    WindowFrame frame(window, caption::Shop, std::move(close), kShopHeight);
    window.m_MainPanel = frame.panel;
    // The names, the switches and the values of ShopTab must share one order, because the number
    // of the shown tab is compared with the index in this array.
    const std::array names{kSummons, kOffers, kJewels};
    const std::vector<Box> tabs = frame.body.CutTop(64).Columns(3, 6);
    for (size_t tab = 0; tab < tabs.size(); ++tab)
    {
        // The switch at the shown tab's own place may be an empty Binding, as in the summon tab;
        // the event and jewel tabs bind all three places.
        const Box face = tabs[tab].AddBareButton(switches[tab]).face;
        face.AddSprite(tab == size_t(shown) ? "ui_tab_on" : "ui_tab_off");
        face.Inset(8, 5).AddLabel(theme::OnButton.Sized(22), names[tab]);
    }
    return frame;
}

/// A product's card. Returns its button's label.
template <class Slot>
Ref<Label> BuildProduct(Slot& slot, const Box& cell, Tone tone, const Words& action, Binding onBuy)
{
    // Name and button are cut first, so the picture gets whatever height the card has left. Slot
    // can be any type that has m_ItemNameLabel and m_ItemImageSprite.
    Box inside = cell.AddSurface(Surface::Raised, 12);
    slot.m_ItemNameLabel = inside.CutTop(34, 2).AddLabel(theme::Heading.Sized(24).OneLine());
    const ButtonParts button = inside.CutBottom(64, 6).AddButton(tone, action, std::move(onBuy));
    // The glow goes in before the picture and covers the same rest of the card, while the picture
    // is inset by 8.
    inside.AddSprite("ui_glow", theme::Cobalt);
    slot.m_ItemImageSprite = inside.Inset(8).AddSprite();
    // The slots keep this label under different names, so the caller stores it: m_PriceLabel in
    // the event tab, m_NeedPriceLabel in the jewel tab. The summon tab drops it, since its button
    // has fixed words.
    return button.label;
}

void BuildSummonTab(GotchaShopWindow& window)
{
    WindowFrame frame = ShopFrame(
        window, BIND(window, GotchaShopWindow::CloseWindow), ShopTab::Summons,
        {Binding(), BIND(window, GotchaShopWindow::ClickEventBtn), BIND(window, GotchaShopWindow::ClickBuyRubyBtn)});
    // This tab also keeps the frame's pop animation in the window; the other two tabs ask for
    // none.
    window.m_PanelShowManager_Scale = frame.Pops();
    frame.body.AddList(window.m_SlotList, 2, kProductHeight, [](GotchaShopSlot& slot, const Box& cell) {
        BuildProduct(slot, cell, Tone::Blue, kSummons, BIND(slot, GotchaShopSlot::ClickBuyBtn));
    });
}

void BuildEventTab(EventShopWindow& window)
{
    WindowFrame frame =
        ShopFrame(window, BIND(window, EventShopWindow::CloseWindow), ShopTab::Event,
                  {BIND(window, EventShopWindow::ClickGotchaBtn), BIND(window, EventShopWindow::ClickEventBtn),
                   BIND(window, EventShopWindow::ClickBuyRubyBtn)});
    // The strip with the jewel count must be cut before the list is added, or the list would take
    // that room too.
    window.m_CurDiaCntLabel = frame.body.CutBottom(32).Centred({220, 32}).AddAmount(IconOf(Currency::Jewel));
    frame.body.AddList(window.m_SlotList, 2, kProductHeight - 2, [](EventShopSlot& slot, const Box& cell) {
        // The button starts without words; the label is kept in the slot so that a price can be
        // written on it.
        slot.m_PriceLabel = BuildProduct(slot, cell, Tone::Green, {}, BIND(slot, EventShopSlot::ClickBuyBtn));
    });
}

void BuildJewelTab(RubyShopWindow& window)
{
    WindowFrame frame =
        ShopFrame(window, BIND(window, RubyShopWindow::CloseWindow), ShopTab::Jewels,
                  {BIND(window, RubyShopWindow::ClickGotchaBtn), BIND(window, RubyShopWindow::ClickEventBtn),
                   BIND(window, RubyShopWindow::ClickBuyRubyBtn)});
    // The list has to be added before the default slot is made, because that slot is instantiated
    // from the list's m_SlotPrefab and placed in its m_Grid.
    frame.body.AddList(window.m_SlotList, 2, kProductHeight, [](RubyShopSlot& slot, const Box& cell) {
        slot.m_NeedPriceLabel = BuildProduct(slot, cell, Tone::Green, {}, BIND(slot, RubyShopSlot::ClickBuyBtn));
    });
    // The pack that the list's cells are made after, as it stands in the scene.
    window.m_DefaultSlot = window.m_SlotList.m_SlotPrefab.Instantiate(window.m_SlotList.m_Grid->GetNode()).GetNode();
    window.m_DefaultSlot->SetName("Default slot");
}

// Shared by the two windows that sell a single offer. They need the same field names but no common
// base, and they pass their own handlers because the buy button calls the window, not the slot.
template <class Window>
void BuildOffer(Window& window, Binding close, Binding buy)
{
    WindowFrame frame(window, kSpecialOffer, std::move(close), 720, 540);
    window.m_MainPanel = frame.panel;
    // A shop slot is put on the panel itself, so that an offer can be filled through the same
    // fields as a product in the event tab's list.
    auto& offer = frame.panel.template Add<EventShopSlot>();
    window.m_pEventShopSlot = offer;
    offer.m_ItemNameLabel = frame.body.CutTop(44).AddLabel(theme::Title.Colored(theme::Gold));
    offer.m_PriceLabel = frame.body.CutBottom(84).Inset(80, 0).AddButton(Tone::Green, {}, std::move(buy)).label;
    // Cut after the button, so the description stands directly above it and the showcase takes the
    // rest.
    window.m_ItemDescription = frame.body.CutBottom(110).AddLabel();
    offer.m_ItemImageSprite = AddShowcase(frame.body, 44);
}

void BuildPurchaseResult(EventShopResultWindow& window)
{
    WindowFrame frame(window, kThankYou, BIND(window, EventShopResultWindow::CloseWindow), 560, 480);
    window.m_PanelShowManager_Scale = frame.Pops();
    // The bottom row holds the caption in its left 120 units and the value in the remainder, drawn
    // towards the right edge.
    Box paid = frame.body.CutBottom(36).Inset(90, 0);
    paid.CutLeft(120).AddLabel(theme::Quiet.Left(), kPaid);
    window.m_PointLabel = paid.AddLabel(theme::Body.Right());
    window.m_RubyLabel = frame.body.CutBottom(64).AddLabel(theme::Banner);
    window.m_SummonEffect = AddRays(frame.body.AddSurface(Surface::Well), theme::Gold);
    // The picture lies over the well and its rays: it uses the same body box, drawn in by 70 on
    // each side.
    frame.body.Inset(70).AddSprite("diashop_dia3");
}

// Puts the language component on the sprite's own node and points it back at that sprite. The
// caller keeps the returned component in the window.
LanguageUISprite& AddLanguagePicture(Sprite& sprite, const char* name)
{
    auto& picture = sprite.GetNode().Add<LanguageUISprite>();
    picture.m_Target = sprite;
    // One name goes into every entry, so the same picture is shown whatever the language.
    picture.m_Sprite.m_Values.fill(name);
    return picture;
}

void BuildEventNotice(EventWindow& window)
{
    WindowFrame frame(window, kEvent, BIND(window, EventWindow::CloseWindow), 640, 540);
    window.m_MainPanel = frame.panel;
    Box words = frame.body.CutBottom(120);
    // The icon takes the left 96 units of the strip first; the words then get the rest of it.
    window.m_LanguageUISprite2 = AddLanguagePicture(words.CutLeft(96).AddSprite(), "menu_event");
    words.AddLabel(theme::Body.Left(), kEventNotice);
    window.m_LanguageUISprite1 = AddLanguagePicture(AddShowcase(frame.body, 60), "title_emblem");
}

void BuildPromotion(FaceBookEventWindow& window)
{
    // The limit handed to the text input for the length of a code.
    constexpr size_t kLongestCode = 32;
    WindowFrame frame(window, kEvent, BIND(window, FaceBookEventWindow::CloseWindow), 470, 560);
    window.m_MainPanel = frame.panel;
    Box entry = frame.body.CutBottom(68, theme::Margin);
    // The button is cut from the entry row first, so the input field stretches over what is left
    // beside it.
    entry.CutRight(150).AddButton(Tone::Green, caption::Ok, BIND(window, FaceBookEventWindow::ClickSendMessage));
    window.m_MessageInputLabel =
        entry.AddTextInput(NAME_OF(FaceBookEventWindow::m_MessageInputLabel), kPromoHint, kLongestCode);
    frame.body.CutBottom(theme::ButtonHeight)
        .AddButton(Tone::Blue, "menu_event", kVisitPage, BIND(window, FaceBookEventWindow::ClickGetCode));
    // The rules come last and fill the space above the page button and the entry row.
    frame.body.AddLabel(theme::Body, kPromoRules);
}

// One row for both exchanges. Slot must have the icon, price, name and m_DCLabel fields; the row's
// height comes from the list that makes the cell.
template <class Slot>
void BuildExchangeRow(Slot& slot, const Box& cell, Binding onBuy)
{
    Box inside = cell.AddSurface(Surface::Raised);
    // The cut is as wide as the row is high, which makes the item cell a square at any row height.
    slot.m_IconSprite = inside.CutLeft(inside.Size().y).AddItemCell().icon;
    const Box button = inside.CutRight(150).Centred({150, 64});
    slot.m_RubyLabel = button.AddPriceButton(Currency::Jewel, std::move(onBuy)).price;
    // The label hangs on the button's corner and is moved by 12, half its own height of 24, so
    // that it straddles the edge instead of covering the price.
    slot.m_DCLabel = button.Anchored({1, 1}, {70, 24}).Moved({0, 12}).AddLabel(theme::Overlay.Colored(theme::Gold));
    slot.m_NameLabel = inside.AddLabel(theme::Body.Left());
}

void BuildGoldExchange(ChangeGoldWindow& window)
{
    WindowFrame frame(window, kGoldExchange, BIND(window, ChangeGoldWindow::CloseWindow), 680);
    window.m_MainPanel = frame.panel;
    frame.body.AddList(window.m_SlotList, 1, 104, [](ChangeGoldSlot& slot, const Box& cell) {
        BuildExchangeRow(slot, cell, BIND(slot, ChangeGoldSlot::ClickBuy));
    });
}

// Takes the box by value, so cutting the count off the bottom leaves the caller's box as it was.
// The icon fills the part above the count.
Ref<Label> AddHolding(Box place, std::string_view icon)
{
    Label& count = place.CutBottom(24, 0).AddLabel(theme::Price.Sized(20));
    place.AddSprite(icon);
    return count;
}

void BuildTicketExchange(ChangeTicketWindow& window)
{
    constexpr int kDungeonTickets = 7;
    WindowFrame frame(window, kTicketExchange, BIND(window, ChangeTicketWindow::CloseWindow));
    window.m_MainPanel = frame.panel;

    const std::vector<Box> rows = frame.body.CutTop(176).AddSurface(Surface::Raised).Rows(2, 4);
    // The vector's size before the push is the index of the new ticket: the first pass asks for
    // "ticket_0" and the seventh for "ticket_6". This holds only if the vector is empty when the
    // window is built.
    for (const Box& place : rows[0].Columns(kDungeonTickets, 2))
        window.m_GetDungeonTicketLabel.push_back(
            AddHolding(place, "ticket_" + std::to_string(window.m_GetDungeonTicketLabel.size())));
    // There is one column for each summon icon, so the size used as an index stays within
    // kSummonIcons, again provided the vector starts empty.
    for (const Box& place : rows[1].Inset(40, 0).Columns(int(kSummonIcons.size()), 2))
        window.m_GetSummonTicketLabel.push_back(AddHolding(place, kSummonIcons[window.m_GetSummonTicketLabel.size()]));

    frame.body.AddList(window.m_SlotList, 1, 96, [](ChangeTicketSlot& slot, const Box& cell) {
        BuildExchangeRow(slot, cell, BIND(slot, ChangeTicketSlot::ClickBuy));
    });
}
} // namespace

void BuildShopWindows(SceneParts& scene)
{
    // The manager has no picture of its own and goes among the services, not the windows.
    Publish(scene.main.temp_ShopManager, scene.services);
    BuildSummonTab(Publish(scene.main.temp_GotchaShopWindow, scene.windows));
    BuildEventTab(Publish(scene.main.temp_EventShopWindow, scene.windows));
    BuildJewelTab(Publish(scene.main.temp_RubyShopWindow, scene.windows));

    // The two offers are held in a reference first, because their handlers are bound here and not
    // inside the builder.
    auto& offer = Publish(scene.main.temp_EventItemWindow, scene.windows);
    BuildOffer(offer, BIND(offer, EventItemWindow::CloseWindow), BIND(offer, EventItemWindow::ClickBuyBtn));
    // The window and its slot share one sprite. BuildOffer has to run first, since it sets both
    // m_pEventShopSlot and the slot's sprite.
    offer.m_ShopSprite = offer.m_pEventShopSlot->m_ItemImageSprite;
    auto& package = Publish(scene.main.temp_SpecialItemWindow, scene.windows);
    BuildOffer(package, BIND(package, SpecialItemWindow::CloseWindow), BIND(package, SpecialItemWindow::ClickBuyBtn));

    BuildPurchaseResult(Publish(scene.main.temp_EventShopResultWindow, scene.windows));
    BuildEventNotice(Publish(scene.main.temp_EventWindow, scene.windows));
    BuildPromotion(Publish(scene.main.temp_FaceBookEventWindow, scene.windows));
    BuildGoldExchange(Publish(scene.main.temp_ChangeGoldWindow, scene.windows));
    BuildTicketExchange(Publish(scene.main.temp_ChangeTicketWindow, scene.windows));
}
} // namespace cobalt
