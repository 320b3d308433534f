/*
 * Sells products for nothing through a small panel, and keeps the purchases in a file until they
 * are confirmed. Buy fills and shows the panel; ClickBuy writes a purchase to the file and then
 * reports it, and Confirm takes it out again. Initialize reports whatever the file still holds, so
 * a purchase cut off by a restart is delivered again.
 */
#include "scene/platform/TestStore.h"

#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/widgets/Label.h"
#include "scene/theme/WindowFrame.h"

#include <sstream>

namespace cobalt
{
namespace
{
constexpr Caption kTestStore{20040};
constexpr Caption kCostsNothing{20041};
constexpr size_t kTransactionIdLength = 24;

/// A line for each purchase: its product and its transaction.
std::filesystem::path PendingFile()
{
    return Application::Current().platform.dataFolder / "pending-purchases";
}
} // namespace

void TestStore::BuildLayout()
{
    WindowFrame frame(*this, kTestStore, {}, 420, 560);
    m_MainPanel = frame.panel;
    const std::vector<Box> buttons = frame.body.CutBottom(theme::ButtonHeight, theme::Margin).Columns(2, theme::Margin);
    buttons[0].AddButton(Tone::Grey, caption::Cancel, BIND(*this, TestStore::ClickCancel));
    buttons[1].AddButton(Tone::Gold, caption::Buy, BIND(*this, TestStore::ClickBuy));

    Box text = frame.body.AddSurface(Surface::Well, theme::Margin);
    m_ProductLabel = text.CutTop(64, theme::Margin).AddLabel(theme::Heading);
    m_PriceLabel = text.CutTop(32, theme::Margin).AddLabel(theme::Price);
    text.AddLabel(theme::Body.Sized(26), kCostsNothing);
}

void TestStore::Initialize(std::vector<std::string> productIds, Listener listener)
{
    m_Products = std::move(productIds);
    m_Listener = std::move(listener);
    Tween::DelayedCall(GetNode(), 0, [this] {
        m_Listener.onInitialized();
        // Pending returns a fresh list, so a listener that calls Confirm from onPurchase rewrites
        // the file without disturbing this loop.
        for (const Purchase& purchase : Pending())
            m_Listener.onPurchase(purchase);
    }).Unscaled();
}

bool TestStore::IsAvailable(const std::string& productId) const
{
    return std::ranges::count(m_Products, productId) > 0;
}

void TestStore::Buy(const std::string& productId)
{
    // Kept for whichever of the two buttons is clicked next. A second Buy before that replaces the
    // product on offer.
    m_ProductId = productId;
    const ShopTable* row = Tables().m_SHT.FindFirst(&ShopTable::googlecode, productId);
    // A product without a row in the shop table shows its bare id and an empty price, and can
    // still be bought.
    m_ProductLabel->SetText(row ? row->Name() : productId);
    m_PriceLabel->SetText(row ? row->NeedPriceText.Current() : "");
    SetVisible(true);
}

void TestStore::ClickBuy()
{
    SetVisible(false);
    std::vector<Purchase> pending = Pending();
    pending.push_back({m_ProductId, "test-" + Crypto::RandomText(kTransactionIdLength)});
    // Written before the listener hears of it: Confirm may be called from inside onPurchase and
    // has to find the purchase on file.
    Keep(pending);
    m_Listener.onPurchase(pending.back());
}

void TestStore::ClickCancel()
{
    SetVisible(false);
    m_Listener.onPurchaseFailed(m_ProductId, "UserCancelled");
}

void TestStore::Confirm(const std::string& transactionId)
{
    std::vector<Purchase> pending = Pending();
    std::erase_if(pending, [&](const Purchase& purchase) { return purchase.transactionId == transactionId; });
    Keep(pending);
}

std::vector<Store::Purchase> TestStore::Pending() const
{
    std::vector<Purchase> pending;
    // A missing file counts as no purchases.
    std::istringstream lines(Files::Read(PendingFile()).value_or(""));
    // Two words make a purchase, as in "gems test-abc", so neither id may be empty or contain a
    // space. Reading stops at the first incomplete pair.
    for (Purchase purchase; lines >> purchase.productId >> purchase.transactionId;)
        pending.push_back(purchase);
    return pending;
}

void TestStore::Keep(const std::vector<Purchase>& pending)
{
    std::string lines;
    for (const Purchase& purchase : pending)
        lines += purchase.productId + ' ' + purchase.transactionId + '\n';
    Files::WriteAtomically(PendingFile(), lines);
}

void TestStore::SetVisible(bool visible)
{
    m_isVisible = visible;
    m_MainPanel->SetActive(visible);
}
} // namespace cobalt
