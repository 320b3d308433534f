/*
 * Runs a handful of small windows around special offers: two that sell a shop product, one that
 * shows what a purchase brought, a notice, and one that takes a promotional code. The selling
 * windows share ShowOffer, which remembers the product, and later pass that product to the shop
 * manager when the player buys. The notice remembers through a small file that it has been seen.
 */
#include "economy/shops/OfferWindows.h"

#include "battle/hud/StageWindow.h"
#include "core/FileIO.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/SFXManager.h"
#include "core/SmallDisplays.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "economy/shops/ShopManager.h"
#include "economy/shops/ShopWindows.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "ui/framework/PanelShowManager.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
namespace
{
constexpr std::string_view kNoticeSeenFile = "event001";
constexpr float kEffectDelay = 0.5f;

template <class Window>
void ShowOffer(Window& window, const ShopTable& product)
{
    // Kept as a pointer for ClickBuyBtn, so the product has to outlive the open window, as a row
    // of the shop table does.
    window.m_pSHT = &product;
    window.m_ItemDescription->SetText(product.Description());
    window.m_pEventShopSlot->SetData(product);
    OpenPlainly(window);
    Main::m_ShopManager->Init();
}
} // namespace

void EventItemWindow::OpenWindow(const ShopTable& product)
{
    m_ShopSprite->SetSprite(product.ShopImageName);
    ShowOffer(*this, product);
}

void EventItemWindow::ClickBuyBtn()
{
    Main::m_ShopManager->ClickConfirmBtn(*m_pSHT);
    CloseWindow();
}

void SpecialItemWindow::OpenWindow(const ShopTable& product)
{
    // This looks at the beginner package whatever product is passed in. Once that has been bought,
    // its button on the stage is hidden and the offer closes instead of opening.
    if (Tables().Find_SHT_Table(ShopManager::kBeginnerPackageRow)->m_BuyCnt > 0)
    {
        Main::m_StageWindow->m_BeginnerSetBtnObj->SetActive(false);
        CloseWindow();
        return;
    }
    ShowOffer(*this, product);
}

void SpecialItemWindow::ClickBuyBtn()
{
    Main::m_ShopManager->ClickConfirmBtn(*m_pSHT);
    CloseWindow();
}

void EventShopResultWindow::OpenWindow(const ShopTable& product)
{
    // Switched off first, so that the effect starts afresh half a second after the panel begins to
    // show, together with its sound.
    m_SummonEffect->SetActive(false);
    m_PointLabel->SetText(std::to_string(product.needprice));
    m_RubyLabel->SetText(std::to_string(product.getvalue));
    m_PanelShowManager_Scale->Show();
    m_isVisible = true;
    Tween::DelayedCall(GetNode(), kEffectDelay, [this] {
        m_SummonEffect->SetActive(true);
        Main::m_SFXManager->PlaySound("SFX_PickItem_02");
    });
}

void EventShopResultWindow::CloseWindow()
{
    // A close without an opening, or a second one, does not play the hiding again.
    if (std::exchange(m_isVisible, false))
        m_PanelShowManager_Scale->Hide();
}

void EventWindow::OpenWindow()
{
    if (m_isShowed)
        return;
    m_LanguageUISprite1->UpdateSprite();
    m_LanguageUISprite2->UpdateSprite();
    OpenPlainly(*this);
}

void EventWindow::LoadShowStateFile()
{
    // A missing file and an empty one both mean not yet seen, and any content means seen. A flag
    // that is already set stays set.
    m_isShowed |= !Main::m_FileIO->readStringFromFile(kNoticeSeenFile).value_or("").empty();
}

void EventWindow::SaveShowState()
{
    // Writes the file alone. The flag that OpenWindow checks follows when LoadShowStateFile next
    // runs.
    Main::m_FileIO->writeStringToFile("1", kNoticeSeenFile);
}

void FaceBookEventWindow::ClickGetCode()
{
    const Platform& platform = Application::Current().platform;
    platform.open(platform.settings.socialPage);
}

void FaceBookEventWindow::ClickSendMessage()
{
    const std::string& typed = m_MessageInputLabel->Text();
    if (typed.empty())
        return;
    // The code must match exactly, including case and spaces. After a wrong one the window stays
    // open for another try, while an empty field is ignored without a message.
    if (typed != Application::Current().platform.settings.promotionalCode)
    {
        ShowMessageBox(Msg::PromoCodeWrong);
        return;
    }
    User().m_FaceBookRubyEventState = 1;
    ShowMessageBox(Msg::PromoCodeAccepted);
    CloseWindow();
}
} // namespace cobalt
