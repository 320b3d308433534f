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

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
using namespace cobalt;

/// The game is built once: building it costs far more than a reply.
Playtest& Game()
{
    static Playtest* game = [] {
        Log::Redirect([](std::string_view, bool) {});
        auto* playtest = new Playtest({});
        playtest->WaitUntil(
            [] { return std::ranges::count(ScreenReader::Controls(), "LoginWindow.ClickGuestLogin") > 0; }, 10);
        playtest->Tap("LoginWindow.ClickGuestLogin");
        if (!playtest->WaitUntil([] { return Main::m_LobbyManager->GetState() == GAMEROOMSTATE::STAGE; }, 10))
        {
            std::fputs("the game did not log in\n", stderr);
            std::abort();
        }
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
    if (game.HasEnded())
        return -1;

    const std::string_view plain(reinterpret_cast<const char*>(data), size);
    PHPServerLayer& link = *Main::m_PHPServerLayer;
    HttpTransfer transfer;
    transfer.Succeed(AES256::AESEncrypt256(plain, link.tempkey));
    try
    {
        link.ParseDownloadData(transfer);
    }
    catch (const std::exception&)
    {
    }
    // What the handler started, a window, a tween or a task, runs a step.
    game.Frames(1);
    return 0;
}
