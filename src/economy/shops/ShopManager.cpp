/*
 * Carries a purchase from the platform's store to the server and back into the player's state. The
 * store calls ProcessPurchase, which queues the order in m_Waiting; one task at a time sends the
 * queue front first, and RES_BuyMoneyItem credits the reply and confirms the order with the store.
 * The order at the front must stay there until its reply is handled, because the confirmation
 * takes its id from there. Nothing can be bought before OnInitialized has set both store pointers.
 */
#include "economy/shops/ShopManager.h"

#include "battle/hud/StageWindow.h"
#include "battle/stage/StageManager.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/shops/ShopWindows.h"
#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "server/PHPServerLayer.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
// The ids announced to the store when it is initialized. BuyProductID asks the store about a shop
// row's `googlecode`, so a new product needs its id here as well as in the table.
constexpr std::array kProducts{"ky_1000", "ky_5000", "ky_10000", "ky_30000", "ky_50000", "ky_01",
                               "ky_02",   "ky_03",   "ky_04",    "ky_05",    "ky_06",    "ky_07"};
constexpr std::string_view kBeginnerPackage = "ky_07";
constexpr double kBeginnerJewels = 100000;

Store& PlatformStore()
{
    return *Application::Current().platform.store;
}

// For failures the player has to see; those that need only a trace go straight to the log.
void Complain(const std::string& text)
{
    Log::Line(text);
    ShowMessageBox(text);
}
} // namespace

void ShopManager::Start()
{
    StartTask(SendPendingAfterLogin());
}

Task ShopManager::SendPendingAfterLogin()
{
    // Orders are sent under the user's ID and credited to the user's data, so nothing starts
    // before the login has ended.
    while (!User().m_isLoginEnd)
        co_await NextFrame();
    // Asks the platform's store directly, since m_StoreController is still null until Init has
    // succeeded. With nothing pending, the store is left alone until a shop opens.
    if (!PlatformStore().Pending().empty())
        Init();
}

void ShopManager::Init()
{
    if (!IsInitialized())
        InitializePurchasing();
    else
    {
        // With the store ready, its unconfirmed orders are queued again. An order that is still
        // waiting here is not queued twice, as ProcessPurchase compares the transaction ids.
        for (const Store::Purchase& purchase : m_StoreController->Pending())
            ProcessPurchase(purchase);
    }
    RestorePurchases();
    Log::Line("shopinit");
}

void ShopManager::InitializePurchasing()
{
    if (IsInitialized())
        return;
    // The callbacks hold a plain `this`, so this component has to outlive the store's use of them.
    PlatformStore().Initialize({kProducts.begin(), kProducts.end()},
                               {.onInitialized = [this] { OnInitialized(); },
                                .onInitializeFailed = [this](const std::string& reason) { OnInitializeFailed(reason); },
                                .onPurchase = std::bind_front(&ShopManager::ProcessPurchase, this),
                                .onPurchaseFailed = std::bind_front(&ShopManager::OnPurchaseFailed, this)});
}

// Restores nothing: both branches only write to the log. Orders that are still open come back
// through Init instead.
void ShopManager::RestorePurchases()
{
    if (!IsInitialized())
        Log::Line("RestorePurchases FAIL. Not initialized.");
    else
        Log::Line("RestorePurchases FAIL. Not supported on this platform. Current = " + std::string(Device::kPlatform));
}

void ShopManager::BuyProductID(const std::string& productId)
{
    if (!IsInitialized())
        Complain("BuyProductID FAIL. Not initialized.");
    else if (!m_StoreController->IsAvailable(productId))
        Complain("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    else
    {
        // The outcome comes later, through ProcessPurchase or OnPurchaseFailed; nothing is
        // credited here.
        Log::Line(Format("Purchasing product asychronously: '{0}'", productId));
        m_StoreController->Buy(productId);
    }
}

void ShopManager::ClickConfirmBtn(const ShopTable& product)
{
    BuyProductID(product.googlecode);
}

void ShopManager::OnInitialized()
{
    Log::Line("7777 OnInitialized: PASS");
    // Both pointers are set together, and IsInitialized turns true from here on.
    m_StoreController = m_StoreExtensionProvider = &PlatformStore();
}

void ShopManager::OnInitializeFailed(const std::string& reason)
{
    OnInitializeFailed(reason, "OnInitializeFailed InitializationFailureReason: " + reason);
}

void ShopManager::OnInitializeFailed(const std::string& reason, const std::string& message)
{
    Log::Line("7777 OnInitializeFailed InitializationFailureReason:" + reason);
    ShowMessageBox(message);
}

void ShopManager::OnPurchaseFailed(const std::string& productId, const std::string& reason)
{
    Log::Line(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId, reason));
}

void ShopManager::ProcessPurchase(const Store::Purchase& purchase)
{
    // The store may report one order several times, for instance when Init walks the pending ones
    // while the first is being sent. Each transaction id is in the queue at most once.
    if (std::ranges::count(m_Waiting, purchase.transactionId, &PurchaseStructure::orderId) == 0)
        m_Waiting.push_back({.orderId = purchase.transactionId, .productId = purchase.productId});
    // A running sender picks up the new entry by itself, since it loops until the queue is empty.
    // A second one would work on the same front entry.
    if (!m_SentBuyGoldPacket)
        StartTask(SendAndReceive_BuyMoneyItemPacket());
}

Task ShopManager::SendAndReceive_BuyMoneyItemPacket()
{
    // The entry is popped only after its request has ended, whether it succeeded or threw. An
    // order that failed leaves this queue but stays pending with the store, because it was not
    // confirmed.
    for (m_SentBuyGoldPacket = true; !m_Waiting.empty(); m_Waiting.pop_front())
    {
        try
        {
            Task request = REQ_BuyMoneyItem(m_Waiting.front());
            co_await std::move(request);
        }
        catch (const std::exception& error)
        {
            // A damaged reply must not hold up the purchases behind it.
            Log::Error(error.what());
        }
    }
    m_SentBuyGoldPacket = false;
}

Task ShopManager::REQ_BuyMoneyItem(PurchaseStructure purchase)
{
    // The purchase is captured by value, so the key builder does not depend on the queue entry or
    // on this call's parameter.
    return Main::m_PHPServerLayer->Request("buymoneyitem", [purchase] {
        TextDictionary keys{{"UserID", User().m_ID},
                            {"orderId", purchase.orderId},
                            {"productId", purchase.productId},
                            {"purchaseTime", FormText(purchase.purchaseTime)},
                            {"purchaseToken", purchase.purchaseToken},
                            {"signature", purchase.signature},
                            {"originalJson", purchase.originalJson}};
        // SHTIndex goes along only if a shop row has this product id; otherwise the server gets
        // the ids alone.
        if (const ShopTable* product = Tables().m_SHT.FindFirst(&ShopTable::googlecode, purchase.productId))
        {
            keys.emplace_back("SHTIndex", FormText(product->index));
            Log::Line("SHTIndex " + FormText(product->index));
        }
        return keys;
    });
}

std::string ShopManager::RES_BuyMoneyItem(const std::string& code, const std::string& payload)
{
    if (code == "1")
    {
        // The credit comes before the confirmation below. If the game stops between the two, the
        // order is still pending and is sent again, and the serial check in Credit keeps it from
        // paying twice.
        for (const ReplyRecord& record : RecordsOf(payload))
            Credit(record);
        // Credit has raised the purchase counters, so an offer that reached its limit now drops
        // out of the list.
        Main::m_RubyShopWindow->UpdateItemList();
        Main::m_EventShopWindow->UpdateItemList();
    }
    else
    {
        if (code == "3")
            ShowMessageBox(Msg::PurchaseAlreadyPaid);
        else
            ShowMessageBox(Format(ErrorList::GetErrorText(Msg::PurchaseFailed), code));
    }

    // Code 3 means already paid, so that order is finished too. Any other code leaves it pending
    // with the store for another attempt.
    if ((code == "1" || code == "3") && !m_Waiting.empty())
        PlatformStore().Confirm(m_Waiting.front().orderId);
    return code;
}

double ShopManager::JewelsOf(int jewels, int shopRow)
{
    // A row of 500 jewels pays 500, but 100500 when it is the beginner's row.
    return jewels + (shopRow == kBeginnerPackageRow ? kBeginnerJewels : 0);
}

void ShopManager::Credit(const ReplyRecord& record)
{
    // The server answers a repeated order as it answered the first time; the credit's serial tells whether this
    // state holds it already, as it does when the first answer was lost and the login brought the credit.
    constexpr size_t kSerialField = 5;
    UserData& user = User();
    // A record of five fields or fewer carries no serial and is credited without this check.
    // TakeCredit must run before any value changes, as a refusal leaves the state untouched.
    if (record.Size() > kSerialField && !user.TakeCredit(record.Int64(kSerialField)))
        return;

    const int jewels = record.Int(1);
    const bool isBeginnerPackage = record.Text(3) == kBeginnerPackage;
    ShopTable& product = *Tables().Find_SHT_Table(record.Int(4));

    // Any product other than the beginner's package passes -1, which matches no row and so adds no
    // bonus.
    user.m_Jewel->AddValue(JewelsOf(jewels, isBeginnerPackage ? kBeginnerPackageRow : -1));
    ++product.m_BuyCnt;
    Main::m_StageManager->UpdateUnitMaxSpawnCnt();
    if (isBeginnerPackage)
        Main::m_StageWindow->m_BeginnerSetBtnObj->SetActive(false);

    // A product that pays no jewels of its own is announced by name instead of by amount.
    ShowMessageBox(jewels != 0 ? Format(ErrorList::GetErrorText(Msg::JewelsBought), jewels)
                               : Format(ErrorList::GetErrorText(Msg::ProductBought), product.Name()));
    // Saved after the jewels, the counter and the serial have all changed, so that the saved state
    // holds them together.
    user.SaveUserData();
    Main::m_StageWindow->UpdateSpeedBtnShow();
}
} // namespace cobalt
