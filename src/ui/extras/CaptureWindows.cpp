#include "ui/extras/CaptureWindows.h"

#include "core/ErrorList.h"
#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/Trellis_IDManager.h"
#include "ui/messages/Notices.h"

namespace cobalt
{
Node* ScreenCapture::Bind(Binding close, Binding save, Binding share)
{
    _uitextureScreenshot = Trellis_IDManager::FindInID<Picture>(kPictureId);
    Trellis_IDManager::SetButtonEvent(kCloseId, std::move(close));
    Trellis_IDManager::SetButtonEvent(kSaveId, std::move(save));
    Trellis_IDManager::SetButtonEvent(kShareId, std::move(share));
    return Trellis_IDManager::FindInID<Node>(kPanelId);
}

Task ScreenCapture::RenderToTexture()
{
    nowCapturing = true;
    co_await EndOfFrame();
    m_screenShot = std::make_shared<const Image>(_uiCamera->RenderToImage());
    _uitextureScreenshot->SetImage(m_screenShot);
    nowCapturing = false;
}

void ScreenCapture::Save(std::string_view namePattern) const
{
    if (!m_screenShot)
        return;
    const std::string name = Format(namePattern, Time::FormatLocalNow("%Y-%m-%d-%H-%M-%S"));
    m_screenShot->SavePng(Application::Current().platform.dataFolder / name);
    ShowMessageBox(Format(ErrorList::GetErrorText(Msg::PictureSaved), name));
}

void ScreenCapture::Share(const std::string& subject, const std::string& text)
{
    if (!m_screenShot)
        return;
    // The player's own folder, as a fixed name in a folder that all users share could be anybody's file.
    const Platform& platform = Application::Current().platform;
    m_filePath = platform.dataFolder / "cache" / "shared img.png";
    std::filesystem::create_directories(m_filePath.parent_path());
    m_screenShot->SavePng(m_filePath);
    platform.shareSheet->Share(m_filePath, subject, text);
}

void CaptureWindow::InitGUI()
{
    m_MainPanel = m_Capture.Bind(BIND(*this, CaptureWindow::CloseWindow), BIND(*this, CaptureWindow::ClickSaveBtn),
                                 BIND(*this, CaptureWindow::ClickShareBtn));
}

void CaptureWindow::ClickShareBtn()
{
    const std::string title = ErrorList::GetErrorText(Msg::GameTitle);
    m_Capture.Share(title, title);
}

void DateCaptureWindow::InitGUI()
{
    m_MainPanel =
        m_Capture.Bind(BIND(*this, DateCaptureWindow::CloseWindow), BIND(*this, DateCaptureWindow::ClickSaveBtn),
                       BIND(*this, DateCaptureWindow::ClickShareBtn));
}

void DateCaptureWindow::ClickShareBtn()
{
    m_Capture.Share(ErrorList::GetErrorText(Msg::GameTitle), Application::Current().platform.settings.storePage);
}
} // namespace cobalt
