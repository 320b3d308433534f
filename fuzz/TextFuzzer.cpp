// Arbitrary text as a label's mark-up and as the lines of a story. A label shows any text, laid out in its box; a story
// line whose keys make no sense is passed over. The story is read twice: by its parser alone, and by the story window
// of a game that is built once and kept.

#include "core/Main.h"
#include "core/Parse.h"
#include "engine/platform/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Label.h"
#include "playtest/Playtest.h"
#include "ui/story/TalkWindowManager.h"
#include "ui/story/TalkWindowState.h"

#include <cstdint>
#include <cstdlib>

namespace
{
using namespace cobalt;

void LayOut(std::string_view text)
{
    const MarkedText marked = MarkedText::Parse(text);
    if (marked.colors.size() != marked.characters.size())
        std::abort();

    // A box for a wrapped paragraph, one for a single line that shrinks, and one too small for anything.
    for (const TextLayout::Options& options : {TextLayout::Options{.box = {300, 120}, .size = 24},
                                               TextLayout::Options{.box = {200, 30}, .size = 28, .wraps = false},
                                               TextLayout::Options{.box = {1, 1}, .size = 18, .smallestSize = 18}})
    {
        const TextLayout layout = TextLayout::Of(marked, options);
        if (layout.glyphs.size() > marked.characters.size())
            std::abort();
    }

    Label label({240, 80}, TextStyle{});
    label.SetText(text);
    label.Layout();
    label.PlainText();
    label.SetMarkUp(false);
    label.Layout();
}

Playtest& Game()
{
    static Playtest* game = [] {
        Log::Redirect([](std::string_view, bool) {});
        return new Playtest({});
    }();
    return *game;
}

/// Taps through the whole story, as a player would. Each tap shows a speech, so the story is over after a tap a line.
void PlayStory(const std::vector<std::string_view>& lines)
{
    TalkWindowManager& window = *Main::m_TalkWindowManager;
    window.OpenWindow(std::vector<std::string>(lines.begin(), lines.end()), 0);
    for (size_t tap = 0; tap <= lines.size() && window.m_isVisible; ++tap)
        window.ClickBtn();
    if (window.m_isVisible)
        std::abort();
    Game().Frames(1);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LayOut(text);

    // The story window reads its script a line at a time up to each speech, which it shows in a label.
    const std::vector<std::string_view> lines = Split(text, '\n');
    TalkWindowState step;
    for (const std::string_view line : lines)
    {
        if (step.Apply(line).speaks)
            LayOut(step.m_Speech);
    }
    PlayStory(lines);
    return 0;
}
