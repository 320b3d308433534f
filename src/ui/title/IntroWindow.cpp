/*
 * Pages through the introduction. OpenWindow and the player's taps share ClickBtn, which shows the
 * next page or, after the last one, opens the login if it is still to come, closes the window and
 * records the introduction as seen.
 */
#include "ui/title/IntroWindow.h"

#include "core/FileIO.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "ui/framework/PlainWindow.h"
#include "ui/title/LoginWindow.h"

namespace cobalt
{
namespace
{
constexpr std::string_view kSeenFile = "IntroShow";
}

void IntroWindow::OpenWindow()
{
    // ClickBtn adds one before it looks, so -1 leads to page 0.
    m_CurShowIndex = -1;
    ClickBtn();
    OpenPlainly(*this);
}

void IntroWindow::CloseWindow()
{
    ClosePlainly(*this);
}

bool IntroWindow::OpenFirst()
{
    if (!m_isIntroShowed)
        OpenWindow();
    return !m_isIntroShowed;
}

void IntroWindow::ClickBtn()
{
    if (++m_CurShowIndex < kPages)
    {
        for (int page = 0; page < kPages; ++page)
            m_Intros[page]->SetActive(page == m_CurShowIndex);
        return;
    }

    if (!User().m_isLoginEnd)
        Main::m_LoginWindow->OpenWindow();
    CloseWindow();
    SaveIntroShowState();
}

void IntroWindow::LoadIntroShowStateFile()
{
    // A missing file and an empty one both count as not seen.
    m_isIntroShowed = !Main::m_FileIO->readStringFromFile(kSeenFile).value_or("").empty();
}

void IntroWindow::SaveIntroShowState()
{
    Main::m_FileIO->writeStringToFile("1", kSeenFile);
}
} // namespace cobalt
