#pragma once

#include "engine/scene/Binding.h"
#include "engine/scene/Task.h"
#include "ui/framework/PlainWindow.h"

#include <filesystem>

namespace cobalt
{
class Camera;
class Picture;
struct Image;

/// A picture of the interface, to be shown, saved and shared. Before the first capture, saving and sharing do nothing.
class ScreenCapture
{
public:
    enum Id
    {
        kPanelId = 1700,
        kCloseId,
        kPictureId,
        kSaveId,
        kShareId
    };

    /// Finds the widgets by UI id, binds their buttons, and returns the panel.
    Node* Bind(Binding close, Binding save, Binding share);

    /// Takes the picture at the end of the frame.
    Task RenderToTexture();

    /// `namePattern` takes the local date and time.
    void Save(std::string_view namePattern) const;
    void Share(const std::string& subject, const std::string& text);

    Ref<Camera> _uiCamera;
    Ref<Picture> _uitextureScreenshot;
    bool nowCapturing = false;
    std::shared_ptr<const Image> m_screenShot;
    /// The file that was shared last.
    std::filesystem::path m_filePath;
};

/// Captures the screen and shares it under the game's name. The game does not open it.
class CaptureWindow final : public Component
{
public:
    void InitGUI();
    void OpenWindow() { OpenPlainly(*this); }
    void CloseWindow() { ClosePlainly(*this); }
    void CaptureScreen() { StartTask(m_Capture.RenderToTexture()); }
    void ClickSaveBtn() { m_Capture.Save("frostcup {0}.png"); }
    void ClickShareBtn();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    ScreenCapture m_Capture;
};

/// Its twin, which shares the store's page with the picture.
class DateCaptureWindow final : public Component
{
public:
    void InitGUI();
    void OpenWindow() { OpenPlainly(*this); }
    void CloseWindow() { ClosePlainly(*this); }
    void CaptureScreen() { StartTask(m_Capture.RenderToTexture()); }
    void ClickSaveBtn() { m_Capture.Save("Juniper's {0}.png"); }
    void ClickShareBtn();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    ScreenCapture m_Capture;
};
} // namespace cobalt
