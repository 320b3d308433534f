#pragma once

#include "engine/platform/Storefront.h"
#include "engine/scene/Task.h"

#include <deque>
#include <optional>

namespace cobalt
{
class ReplyRecord;
struct ShopTable;

/// One purchase as it is sent to the server. The store gives only its two ids; the rest stay absent.
struct PurchaseStructure
{
    std::optional<std::string> packageName;
    std::string orderId;
    std::string productId;
    std::optional<std::string> developerPayload;
    std::optional<std::string> type;
    int64_t purchaseTime = 0;
    std::optional<std::string> purchaseToken;
    std::optional<std::string> signature;
    std::optional<std::string> originalJson;
};

/// Sells through the platform's store and has the server credit each purchase; the game never credits one itself.
/// A purchase stays pending with the store until the server has answered for it, and is sent again after the next
/// login or when a shop next opens.
class ShopManager final : public Component
{
public:
    /// The shop row of the package that is sold once.
    static constexpr int kBeginnerPackageRow = 11;

    void Init();
    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr; }
    void RestorePurchases();

    void BuyProductID(const std::string& productId);
    void ClickConfirmBtn(const ShopTable& product);

    // What the store reports.
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void OnInitializeFailed(const std::string& reason, const std::string& message);
    void ProcessPurchase(const Store::Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    /// The jewels that a credit of the server pays: the beginner's package pays more than its row says.
    static double JewelsOf(int jewels, int shopRow);

    Task REQ_BuyMoneyItem(PurchaseStructure purchase);
    std::string RES_BuyMoneyItem(const std::string& code, const std::string& payload);

    /// Set once the store is ready: the store that sells, and the one that restores what was bought. The platform's
    /// store is both.
    Store* m_StoreController = nullptr;
    Store* m_StoreExtensionProvider = nullptr;
    /// A purchase is with the server.
    bool m_SentBuyGoldPacket = false;

private:
    void Start() override;
    Task SendPendingAfterLogin();

    /// Sends the waiting purchases one after another.
    Task SendAndReceive_BuyMoneyItemPacket();
    static void Credit(const ReplyRecord& record);

    /// The first is the one that is with the server.
    std::deque<PurchaseStructure> m_Waiting;
};
} // namespace cobalt
