#pragma once

#include "engine/platform/Storefront.h"
#include "engine/scene/Component.h"

namespace cobalt
{
class Label;

/// A store whose purchases cost nothing. Like a real one, it keeps each until the game confirms it, across restarts.
class TestStore final : public Component, public Store
{
public:
    void BuildLayout();

    void Initialize(std::vector<std::string> productIds, Listener listener) override;
    bool IsAvailable(const std::string& productId) const override;
    void Buy(const std::string& productId) override;
    void Confirm(const std::string& transactionId) override;
    std::vector<Purchase> Pending() const override;

    void ClickBuy();
    void ClickCancel();

    bool m_isVisible = false;

private:
    void SetVisible(bool visible);
    static void Keep(const std::vector<Purchase>& pending);

    std::vector<std::string> m_Products;
    Listener m_Listener;
    Ref<Node> m_MainPanel;
    /// The product that is on offer, and its name and price as the shop table gives them.
    std::string m_ProductId;
    Ref<Label> m_ProductLabel;
    Ref<Label> m_PriceLabel;
};
} // namespace cobalt
