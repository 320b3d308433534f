#pragma once

#include <memory>
#include <string>

namespace cobalt
{
/// The game's window on a desktop: the mouse is the finger, Escape the back key, minimising the pause, and closing
/// a pause and then a quit.
class DesktopWindow
{
public:
    /// Opens as large as fits the desktop. Throws when there is no display.
    DesktopWindow(const std::string& title, std::string_view iconSprite);
    ~DesktopWindow();

    /// Runs the current scene's application until it has ended.
    void Run();

private:
    class State;
    std::unique_ptr<State> m_State;
};
} // namespace cobalt
