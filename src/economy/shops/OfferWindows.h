#pragma once

#include "ui/framework/PlainWindow.h"

namespace cobalt
{
class EventShopSlot;
class Label;
class LanguageUISprite;
class PanelShowManager_Scale;
class Sprite;
class TextInput;
struct ShopTable;

/// One offer of the event shop, told in full, with the button that buys it.
class EventItemWindow final : public Component
{
public:
    void OpenWindow(const ShopTable& product);
    void CloseWindow() { ClosePlainly(*this); }
    void ClickBuyBtn();

    bool m_isVisible = false;
    const ShopTable* m_pSHT = nullptr;
    Ref<Node> m_MainPanel;
    Ref<Sprite> m_ShopSprite;
    Ref<Label> m_ItemDescription;
    Ref<EventShopSlot> m_pEventShopSlot;
};

/// Sells the beginner's package, until it has been bought.
class SpecialItemWindow final : public Component
{
public:
    void OpenWindow(const ShopTable& product);
    void CloseWindow() { ClosePlainly(*this); }
    void ClickBuyBtn();

    bool m_isVisible = false;
    const ShopTable* m_pSHT = nullptr;
    Ref<Node> m_MainPanel;
    Ref<Label> m_ItemDescription;
    Ref<EventShopSlot> m_pEventShopSlot;
};

/// Celebrates a purchase with its price and what it gave. The game does not open it.
class EventShopResultWindow final : public Component
{
public:
    void OpenWindow(const ShopTable& product);
    void CloseWindow();
    void ClickGotcha() {}

    bool m_isVisible = false;
    Ref<PanelShowManager_Scale> m_PanelShowManager_Scale;
    Ref<Node> m_SummonEffect;
    Ref<Label> m_PointLabel;
    Ref<Label> m_RubyLabel;
};

/// The notice of an event, which opens until it is marked as seen. The game does not open it.
class EventWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow() { ClosePlainly(*this); }
    void LoadShowStateFile();
    void SaveShowState();

    bool m_isVisible = false;
    bool m_isShowed = false;
    Ref<Node> m_MainPanel;
    Ref<LanguageUISprite> m_LanguageUISprite1;
    Ref<LanguageUISprite> m_LanguageUISprite2;
};

/// Leads to the event's page, and checks the promotional code that is found there.
class FaceBookEventWindow final : public Component
{
public:
    void OpenWindow() { OpenPlainly(*this); }
    void CloseWindow() { ClosePlainly(*this); }
    void ClickGetCode();
    void ClickSendMessage();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<TextInput> m_MessageInputLabel;
};
} // namespace cobalt
