// Plain reply texts, sealed as the server seals them, through the game's dispatcher and its handlers, in a game that
// has logged in. A reply that is unknown or malformed must be refused: a handler may throw, as it would end the task
// that waits for the reply, but it may not crash or corrupt memory.

#include "core/LobbyManager.h"
#include "core/Main.h"
#include "engine/platform/Log.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenReader.h"
#include "server/AES256.h"
#include "server/PHPServerLayer.h"
#include "server/ReplyHandlers.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
using namespace cobalt;

/// From the title to the floor's battle. After a restart the game may log in by itself.
void LogIn(Playtest& game)
{
    const auto isPlaying = [] { return Main::m_LobbyManager->GetState() == GAMEROOMSTATE::STAGE; };
    const auto canLogIn = [] {
        return std::ranges::count(ScreenReader::Controls(), "LoginWindow.ClickGuestLogin") > 0;
    };
    game.WaitUntil([&] { return isPlaying() || canLogIn(); }, 10);
    if (canLogIn())
        game.Tap("LoginWindow.ClickGuestLogin");
    if (!game.WaitUntil(isPlaying, 10))
    {
        std::fputs("the game did not log in\n", stderr);
        std::abort();
    }
}

/// The game is built once, since building it costs far more than a reply, and again only when a reply ends it: a
/// reset account quits, for one.
Playtest& Game()
{
    static Playtest* game = [] {
        Log::Redirect([](std::string_view, bool) {});
        auto* playtest = new Playtest({});
        LogIn(*playtest);
        return playtest;
    }();
    return *game;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Playtest& game = Game();

    const std::string_view plain(reinterpret_cast<const char*>(data), size);
    PHPServerLayer& link = *Main::m_PHPServerLayer;
    HttpTransfer transfer;
    transfer.Succeed(AES256::AESEncrypt256(plain, link.tempkey));
    try
    {
        // No handler runs for a command that has none, nor for a text that is no reply.
        const std::string result = link.ParseDownloadData(transfer);
        const std::string_view command = plain.substr(0, std::min(plain.find('?'), plain.find('&')));
        const bool isNotice = command == "error" || command == "banuser" || command == "keyerror";
        if (!isNotice && !std::ranges::count(HandledCommands(), command) && result != "0")
            std::abort();
    }
    catch (const std::exception&)
    {
    }
    // What the handler started, a window, a tween or a task, runs a step.
    game.Frames(1);
    if (game.HasEnded())
    {
        game.Restart();
        LogIn(game);
    }
    return 0;
}
