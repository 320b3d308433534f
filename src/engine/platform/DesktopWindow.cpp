/*
 * Opens an SDL window in the proportions of the game's screen and runs the application in it until
 * a quit has taken effect. Each pass of Run first hands the waiting SDL events to State, which
 * turns them into input, pauses and quits; then it runs a frame, presents it if the window can be
 * seen, and lets SDL's text input follow the focus. SDL gives mouse positions in window points
 * while the canvas works in pixels, so places are scaled between the two on the way in and out.
 */
#include "engine/platform/DesktopWindow.h"

#include "engine/platform/Application.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sdl.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/TextInput.h"

#include <chrono>
#include <thread>

namespace cobalt
{
namespace
{
using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

/// Of the desktop's height; the rest is left for the title bar.
constexpr float kDesktopShare = 0.92f;

struct VideoSystem
{
    VideoSystem()
    {
        // With no display, SDL would fall back to a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError());
    }

    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Sdl::Owned<SDL_Window> OpenWindow(const std::string& title)
{
    // This size stands if the desktop's bounds cannot be read.
    SDL_Rect desktop{0, 0, int(kScreenSize.x), int(kScreenSize.y)};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The smaller ratio keeps the proportions. For a screen of 1000 by 2000 units on a desktop of
    // 1920 by 1080, it is 0.4968 by height against 1.92 by width, and the window is 496 by 993.
    const Vec2 size = kScreenSize * std::min(desktop.h * kDesktopShare / kScreenSize.y, desktop.w / kScreenSize.x);
    return Sdl::Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                     int(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "open a window");
}
} // namespace

class DesktopWindow::State
{
public:
    explicit State(const std::string& title)
        : window(OpenWindow(title)), renderer(Sdl::Own(SDL_CreateRenderer(window.get(), -1, 0), "draw in the window")),
          canvas(*renderer)
    {
        SDL_SetWindowMinimumSize(window.get(), int(kScreenSize.x) / 4, int(kScreenSize.y) / 4);
        // On a desktop SDL starts with text input on; FollowFocus turns it on once a field has the
        // focus.
        SDL_StopTextInput();
    }

    void Handle(const SDL_Event& event)
    {
        Input& input = Input::Current();
        Application& application = Application::Current();
        switch (event.type)
        {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
            {
                input.Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                            ToUnits(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            input.Push({Kind::PointerMove, ToUnits(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            input.Push({Kind::Wheel, ToUnits(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        case SDL_TEXTINPUT:
            input.Push({.kind = Kind::Text, .text = event.text.text});
            break;
        case SDL_TEXTEDITING:
            input.Push({.kind = Kind::Composition, .text = event.edit.text});
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_KEYUP:
            // Sent for every key, also for those that HandleKey reports as Enter, Back or pasted
            // text and not as KeyDown.
            input.Push({.kind = Kind::KeyUp, .text = SDL_GetScancodeName(event.key.keysym.scancode)});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                application.SetPaused(true);
            else if (!(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) && !application.IsQuitting())
                application.SetPaused(false);
            break;
        case SDL_QUIT:
            application.SetPaused(true);
            application.Quit();
            // The window goes at once, though a busy application may run on for a while; Run then
            // gives it no canvas.
            SDL_HideWindow(window.get());
            break;
        }
    }

    /// Lets the desktop know whether text is being typed, and where, for its input method.
    void FollowFocus()
    {
        const TextInput* focus = Input::Current().Focus();
        if (bool(focus) == bool(SDL_IsTextInputActive()))
            return;
        if (!focus)
        {
            SDL_StopTextInput();
            return;
        }
        const Vec2 centre = canvas.ToPixels(focus->GetNode().WorldPosition()) / PixelsPerPoint();
        // ToPixels maps points, so a size is the distance from the mapped origin, made positive
        // whichever way the axes run.
        const Vec2 size = glm::abs(canvas.ToPixels(focus->Size()) - canvas.ToPixels({0, 0})) / PixelsPerPoint();
        const SDL_Rect field{int(centre.x - size.x / 2), int(centre.y - size.y / 2), int(size.x), int(size.y)};
        SDL_SetTextInputRect(&field);
        SDL_StartTextInput();
    }

    // The order matters: the display must be open before the window, and the window before its
    // renderer. Destruction runs the other way, so the display closes last.
    VideoSystem video;
    Sdl::Owned<SDL_Window> window;
    Sdl::Owned<SDL_Renderer> renderer;
    Canvas canvas;

private:
    static void HandleKey(const SDL_KeyboardEvent& key)
    {
        Input& input = Input::Current();
        const SDL_Keycode code = key.keysym.sym;
        // Tested before the repeat check, so that holding the key goes on deleting; the other keys
        // act once for each press.
        if (code == SDLK_BACKSPACE)
            input.Push({Kind::Backspace});
        else if (key.repeat)
            return;
        else if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
            input.Push({Kind::Back});
        else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
            input.Push({Kind::Enter});
        else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL))
        {
            const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
            input.Push({.kind = Kind::Text, .text = pasted.get()});
        }
        else
            input.Push({.kind = Kind::KeyDown, .text = SDL_GetScancodeName(key.keysym.scancode)});
    }

    float PixelsPerPoint() const
    {
        int points = 0, pixels = 0;
        SDL_GetWindowSize(window.get(), &points, nullptr);
        SDL_GetRendererOutputSize(renderer.get(), &pixels, nullptr);
        // A window 800 points wide with 1600 pixels of output gives 2. A width of 0 gives 1
        // instead of a division by zero.
        return points > 0 ? float(pixels) / float(points) : 1;
    }

    Vec2 ToUnits(int x, int y) const { return canvas.ToUnits(Vec2(x, y) * PixelsPerPoint()); }
};

DesktopWindow::DesktopWindow(const std::string& title, std::string_view iconSprite)
    : m_State(std::make_unique<State>(title))
{
    if (const SpriteInfo* icon = Sprites::Find(iconSprite))
        SDL_SetWindowIcon(m_State->window.get(), Sdl::View(Image::Load(icon->file)).get());
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Run()
{
    Application& application = Application::Current();
    // SDL holds the screen saver off unless told otherwise.
    if (!application.keepsScreenAwake)
        SDL_EnableScreenSaver();

    const auto frameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / application.targetFrameRate;
    // Set one frame back, so that the first frame has the usual length and not almost none.
    Clock::time_point lastFrame = Clock::now() - frameLength;
    for (Clock::time_point due = Clock::now(); !application.HasEnded(); std::this_thread::sleep_until(due))
    {
        for (SDL_Event event; SDL_PollEvent(&event);)
            m_State->Handle(event);

        const Clock::time_point now = Clock::now();
        // Taken on every pass, also when no frame is wanted, so the first frame after a pause does
        // not get the whole pause as its length.
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        // A late pass moves the schedule up to now, so missed frames are not made up in a burst.
        // With frames of 16 ms, one due at 100 but begun at 130 makes the next due at 130, not
        // 116.
        due = std::max(due + frameLength, now);
        if (!application.WantsFrames())
            continue;

        const bool isSeen = !(SDL_GetWindowFlags(m_State->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        application.RunFrame(elapsed.count(), isSeen ? &m_State->canvas : nullptr);
        if (isSeen)
            SDL_RenderPresent(m_State->renderer.get());
        m_State->FollowFocus();
    }
}
} // namespace cobalt
