// Arbitrary text as a label's mark-up and as the lines of a story. A label shows any text, laid out in its box; a story
// line whose keys make no sense is passed over.

#include "core/Parse.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Label.h"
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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LayOut(text);

    // The story window reads its script a line at a time up to each speech, which it shows in a label.
    TalkWindowState step;
    for (const std::string_view line : Split(text, '\n'))
    {
        if (step.Apply(line).speaks)
            LayOut(step.m_Speech);
    }
    return 0;
}
