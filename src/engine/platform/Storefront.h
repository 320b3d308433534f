#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace cobalt
{
/// The platform's shop of consumable products. Its answers come on a later frame.
class Store
{
public:
    struct Purchase
    {
        std::string productId;
        std::string transactionId;
    };

    struct Listener
    {
        std::function<void()> onInitialized;
        std::function<void(const std::string& reason)> onInitializeFailed;
        /// A purchase stays pending, and is reported again after each initialisation, until it is confirmed.
        std::function<void(const Purchase&)> onPurchase;
        std::function<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
    };

    virtual ~Store() = default;

    virtual void Initialize(std::vector<std::string> productIds, Listener listener) = 0;
    virtual bool IsAvailable(const std::string& productId) const = 0;
    virtual void Buy(const std::string& productId) = 0;
    virtual void Confirm(const std::string& transactionId) = 0;
    virtual std::vector<Purchase> Pending() const = 0;
};

/// The platform's advertisements. The game stands still while one is shown.
class Advertising
{
public:
    enum class Kind
    {
        Rewarded,
        Interstitial
    };

    struct Configuration
    {
        bool pausesInBackground = false;
        bool isChildDirected = false;
        std::vector<std::string> testDevices;
    };

    struct Listener
    {
        /// Before onClosed, and only when a rewarded advertisement was watched to its end.
        std::function<void()> onRewarded;
        std::function<void()> onClosed;
    };

    virtual ~Advertising() = default;

    /// `onReady` runs on a later frame.
    virtual void Initialize(const Configuration& configuration, std::function<void()> onReady) = 0;
    virtual void Load(Kind kind, const std::string& unitId, Listener listener) = 0;
    virtual bool IsLoaded(Kind kind) const = 0;
    virtual void Show(Kind kind) = 0;
    virtual void Discard(Kind kind) = 0;
};

/// The platform's way of passing a picture on.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const std::filesystem::path& picture, const std::string& subject, const std::string& text) = 0;
};
} // namespace cobalt
