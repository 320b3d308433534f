/*
 * Checks drawing from mark-up to pixels: parsing colours, breaking and shrinking lines, choosing
 * glyph shapes, sorting sprites, clipping panels and caching textures. The layout tests turn a
 * TextLayout into a string with LinesOf, so that line breaks can be compared as plain text. The
 * camera tests render without a window into an Image and sample single pixels. The font script is
 * set through static calls and outlives a test's scene, so a test that depends on it sets it
 * first.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Fonts.h"
#include "engine/render/Panel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <gmock/gmock.h>

namespace cobalt
{
namespace
{
/// The laid out text, with "/" wherever a new line begins.
std::string LinesOf(const TextLayout& layout)
{
    std::u32string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i)
    {
        // A new line is recognised by a change of pen height alone. Spaces leave no glyph behind,
        // which is why the expected texts below have none.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y)
            lines += '/';
        lines += layout.glyphs[i].character;
    }
    return Utf8::Encode(lines);
}

// At size 20 a full-width character takes 20 units, so a width of 85 or 90 holds four. The height
// of 500 is generous, so that the width alone decides the breaks.
std::string Wrapped(std::string_view text, float width, bool byPhrase = false)
{
    return LinesOf(
        TextLayout::Of(MarkedText::Parse(text), {.box = {width, 500}, .size = 20, .breaksByPhrase = byPhrase}));
}
} // namespace

TEST(MarkUp, OnlyColoursAreMarkUpAndTheyNest)
{
    // The second [-] after "c" closes nothing and is swallowed without effect. "[Lv1]" and
    // "[12345G]" are no six-digit hex colours, so they remain as text.
    const MarkedText text = MarkedText::Parse("[Lv1][FF0000]a[00ff00]b[-]c[-][-]d[12345G]");
    EXPECT_EQ(text.characters, U"[Lv1]abcd[12345G]");
    // Starts at the "]" of "[Lv1]", index 4, and runs through "abcd": returning from green
    // restores the red around it, not the default.
    EXPECT_THAT(std::span(text.colors).subspan(4, 5),
                testing::ElementsAre(std::nullopt, Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0xFF0000),
                                     std::nullopt));
}

TEST(MarkUp, ALiteralTextReadsAsItStandsAmidMarkUp)
{
    // The typed texts that end in an open bracket matter most: it must not join up with the colour
    // tag that follows.
    for (const std::string typed : {"[FF0000]red[-]", "[[", "[-][", "a[b]c", "[Lv1]"})
    {
        const MarkedText text = MarkedText::Parse("[00BFF3]Ann:[-] " + MarkedText::Literal(typed) + "[FF0000]!");
        EXPECT_EQ(Utf8::Encode(text.characters), "Ann: " + typed + "!") << typed;
        EXPECT_EQ(text.colors.back(), Color::Hex(0xFF0000)) << typed;
        // "Ann: " is 5 characters long, and the typed texts are ASCII, so their byte size is also
        // their character count.
        EXPECT_THAT(std::span(text.colors).subspan(5, typed.size()), testing::Each(std::nullopt)) << typed;
    }
}

TEST(TextLayouts, BreakWhereEachLanguageAllows)
{
    EXPECT_EQ(Wrapped("storm the tower", 110), "stormthe/tower");
    EXPECT_EQ(Wrapped("코발트 요새입니다", 110), "코발트/요새입니다");
    // Four characters would fit, but the full stop may not begin a line, so the one before it
    // moves down too: three characters, then four.
    EXPECT_EQ(Wrapped("高塔破土。而出", 85), "高塔破/土。而出");
    EXPECT_EQ(Wrapped("a\nb", 500), "a/b");
    // What Japanese and Chinese never begin a line with, a unit that stays with its number, and a last character
    // that does not stand alone.
    for (const auto& [text, width, lines] : {
             std::tuple{"スライムーを倒した", 90.f, "スライ/ムーを倒/した"},
             {"ゴブリンっと", 90.f, "ゴブリ/ンっと"},
             {"高塔破土、而出", 85.f, "高塔破/土、而出"},
             {"冷却10秒", 70.f, "冷却/10秒"},
             {"冷却 10 秒", 90.f, "冷却/10秒"},
             {"「塔」を守る", 85.f, "「塔」を/守る"},
         })
    {
        EXPECT_EQ(Wrapped(text, width), lines) << text;
    }
    // Even a word that must be split keeps a stop with the character before it.
    EXPECT_EQ(Wrapped("ああああ。", 85), "あああ/あ。");
    EXPECT_EQ(Wrapped("Recompensa del piso", 140), "Recompensa/delpiso");
}

TEST(TextLayouts, BreakJapaneseBetweenPhrasesAndKeepTheLineStartRules)
{
    // Each box is too narrow for the whole text. Broken between any two characters, these would read
    // "キャラクターのレベ/ルを上げる", "オンにす/ると", "スキルを使うとクール/タイムが始まります。" and
    // "Lv.5の報酬/を受け取る".
    for (const auto& [text, width, lines] : {
             std::tuple{"キャラクターのレベルを上げる", 180.f, "キャラクターの/レベルを上げる"},
             {"オンにすると", 100.f, "オンに/すると"},
             {"キャラクターを召喚する", 180.f, "キャラクターを/召喚する"},
             {"防具を強化する", 100.f, "防具を/強化する"},
             {"クールタイム：3秒", 150.f, "クールタイム：/3秒"},
             {"クールタイム：30秒", 150.f, "クールタイム：/30秒"},
             {"スキルを使うとクールタイムが始まります。", 200.f, "スキルを使うと/クールタイムが/始まります。"},
             // No phrase starts with a small kana or a long vowel mark, and a unit stays with its number.
             {"ダイヤ10,000個を獲得", 120.f, "ダイヤ/10,000個を/獲得"},
             {"Lv.5の報酬を受け取る", 120.f, "Lv.5の/報酬を/受け取る"},
         })
    {
        EXPECT_EQ(Wrapped(text, width, true), lines) << text;
    }
    // A word longer than the line is still cut, in the smallest type, where it must be: not before the long vowel mark.
    EXPECT_EQ(Wrapped("キャラクター", 90, true), "キャラク/ター");
    EXPECT_EQ(Wrapped("a\nb", 500, true), "a/b");
}

TEST(TextLayouts, ALabelBreaksByPhraseWhileTheFontDrawsJapanese)
{
    // The same label is laid out twice with no change to its text, so the layout has to follow the
    // script in force when it is asked for.
    Scene scene;
    const Label& label = scene.Root().AddChild("Label").Add<Label>(Vec2(180, 200), TextStyle{.size = 20},
                                                                   "キャラクターのレベルを上げる");
    Fonts::SetScript(Fonts::Script::Japanese);
    EXPECT_EQ(LinesOf(label.Layout()), "キャラクターの/レベルを上げる");
    Fonts::SetScript(Fonts::Script::SimplifiedChinese);
    EXPECT_EQ(LinesOf(label.Layout()), "キャラクターのレベ/ルを上げる");
    // Leaves Korean selected, so that the tests after this one do not inherit Chinese.
    Fonts::SetScript(Fonts::Script::Korean);
}

TEST(TextLayouts, ShrinkBeforeTheyOverflow)
{
    // Four full-width characters need four times the type size: 96 at size 24 fits 100, a width of
    // 80 needs size 20, and 60 would need 15, below the smallest 16. The box is 24 high, which
    // leaves no room to wrap instead.
    const auto in = [](float width) {
        return TextLayout::Of(MarkedText::Plain("高塔破土"), {.box = {width, 24}, .size = 24, .smallestSize = 16});
    };
    EXPECT_EQ(in(100).size, 24);
    EXPECT_LT(in(80).size, 20.01f);
    EXPECT_FALSE(in(80).overflows);
    EXPECT_TRUE(in(60).overflows);
}

TEST(Fonts, AHanCharacterTakesTheFormOfItsScript)
{
    Fonts::SetScript(Fonts::Script::Japanese);
    // Keeps a copy of the picture, since the script changes before the second one is made.
    const Image japanese = Fonts::Rasterize(U'直', 32, 0).image;
    Fonts::SetScript(Fonts::Script::SimplifiedChinese);
    EXPECT_NE(japanese.pixels, Fonts::Rasterize(U'直', 32, 0).image.pixels);
}

TEST(Cameras, TheBattlefieldIsSortedByLayerThenOrderThenDepth)
{
    Scene scene;
    Node& world = scene.Root().AddChild("World");
    const auto add = [&](const char* name, SortingLayer layer, int order, float depth) {
        Node& node = world.AddChild(name);
        node.SetDepth(depth);
        node.Add<SpriteRenderer>("", order).SetLayer(layer);
    };
    // Added out of order on purpose. The layer outranks the order, so "ground" comes first despite
    // its 99; the order outranks the depth, so "raised" comes last despite being deepest. Among
    // equals the greater depth is drawn first.
    add("near", SortingLayer::Char, 0, -5);
    add("raised", SortingLayer::Char, 1, 9);
    add("far", SortingLayer::Char, 0, 5);
    add("ground", SortingLayer::Default, 99, 0);

    std::vector<std::string> order;
    for (const Sighting& sighting : scene.Root().Add<Camera>(Camera::Kind::Battlefield, world).Look())
        order.push_back(sighting.component->GetNode().Name());
    EXPECT_THAT(order, testing::ElementsAre("ground", "far", "near", "raised"));
}

TEST(Cameras, PanelsFadeAndClipWhatIsDrawnAndThePictureSurvivesAsPng)
{
    Scene scene;
    Node& root = scene.Root().AddChild("Root");
    root.Add<Fill>(kScreenSize * 2.f, Color::Hex(0x000000));
    Node& window = root.AddChild("Window", {0, 400});
    window.Add<Panel>().SetClip({200, 200});
    window.Get<Panel>()->SetAlpha(0.5f);
    window.Add<Fill>(Vec2(1000), Color::Hex(0xFF0000));

    const Files::TemporaryFolder folder;
    scene.Root().Add<Camera>(Camera::Kind::Interface, root, 2.f).RenderToImage().SavePng(folder.Path() / "shot.png");
    const Image shot = Image::Load(folder.Path() / "shot.png");
    ASSERT_EQ(shot.height, 1316);
    // The window's centre, 400 units up, lies 200 pixels above the middle of the picture, so a
    // pixel covers two units. The clip of 200 units therefore reaches 50 pixels to each side: 45
    // is inside and shows red at half strength over black, 255 / 2, while 55 is outside and stays
    // black.
    EXPECT_NEAR(shot.At(320 + 45, 658 - 200).r, 128, 2);
    EXPECT_EQ(shot.At(320 + 55, 658 - 200).r, 0);
}

TEST(Cameras, ARoundSpriteLooksTheSameTurnedHoweverLargeItIs)
{
    Scene scene;
    Node& root = scene.Root().AddChild("Root");
    Node& disc = root.AddChild("Disc");
    disc.Add<SpriteRenderer>("fx_disc");
    disc.SetScale(5);
    const Camera& camera = scene.Root().Add<Camera>(Camera::Kind::Battlefield, root);

    const Image upright = camera.RenderToImage();
    disc.SetRotation(25);
    const Image turned = camera.RenderToImage();
    // Samples one column through the disc from top to bottom, where a seam or a shifted edge would
    // show up as a jump in brightness. The tolerance of 8 leaves room for resampling.
    for (int y = 260; y < 1060; y += 50)
        EXPECT_NEAR(turned.At(320, y).r, upright.At(320, y).r, 8) << y;
}
TEST(Canvases, LetGoOfTexturesNotDrawnForTwoMinutesAndMakeThemAgainWhenDrawn)
{
    Canvas canvas(64, 64);
    const SpriteInfo& disc = *Sprites::Find("fx_disc");
    const TextLayout text = TextLayout::Of(MarkedText::Parse("Ab"), {.box = {200, 50}, .size = 20});
    // Draws one frame at the given time and reports what the canvas holds afterwards. The disc is
    // drawn in each of them, the text only on request, so the two age separately.
    const auto drawAt = [&](double now, bool withText) {
        canvas.BeginFrame(now);
        canvas.DrawSprite(disc, {}, {.color = Color::Hex(0xFFFFFF)});
        if (withText)
            canvas.DrawText(text, {}, {.color = Color::Hex(0xFFFFFF)});
        return canvas.CachedTextures();
    };

    const TextureUsage first = drawAt(0, true);
    EXPECT_EQ(first.glyphs, 2u);
    // Two glyphs and the disc.
    EXPECT_EQ(first.textures, 3u);
    EXPECT_GT(first.bytes, 0u);
    drawAt(100, false);
    const TextureUsage later = drawAt(130, false); // the text was last drawn 130 s ago, the disc just now
    EXPECT_EQ(later.glyphs, 0u);
    EXPECT_EQ(later.textures, 1u);
    EXPECT_LT(later.bytes, first.bytes);

    // A new scene's clock starts again from 0: what is held counts as drawn then, not as 130 s old.
    canvas.BeginFrame(0);
    canvas.BeginFrame(119);
    EXPECT_EQ(canvas.CachedTextures().textures, 1u);
    // 130 s after the restart nothing has been drawn again, so the limit of 120 s is passed for
    // the disc as well.
    canvas.BeginFrame(130);
    EXPECT_EQ(canvas.CachedTextures().textures, 0u);
    // Dropped textures come back on the next draw, with no call to reload them.
    EXPECT_EQ(drawAt(131, true).textures, 3u);
}
} // namespace cobalt
