/*
 * Builds a window with one of every widget over the login window and drives it with taps, typed
 * text and single pointer events. Sampler lays out the widgets, keeps handles to those the tests
 * inspect, and counts what its handlers are told. The fixture builds it inside a running game and
 * settles before a test begins. Tests then compare the counters and widget values with what the
 * input should have caused.
 */
#include "engine/widgets/Input.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "game/TestGame.h"
#include "scene/theme/WindowFrame.h"

namespace cobalt
{
namespace
{
using Kind = InputEvent::Kind;

// Each row counts its own clicks, so a test can tell which row was hit and that a drag hit none.
class Row final : public Component
{
public:
    void Click() { ++clicks; }

    int clicks = 0;
};

/// A window with one of every widget.
class Sampler final : public Component
{
public:
    // CutTop takes strips off the body from the top down, so the order of these calls is the
    // layout, and the list at the end gets the space that is left. Moving a call moves its widget.
    void Build()
    {
        WindowFrame frame(*this, "Every widget", BIND(*this, Sampler::Click));
        Box& body = frame.body;
        // Only the first tab has a handler. The window frame is given the same one, so both add to
        // clicks.
        tabs = body.CutTop(60).AddTabs({{"한국어", BIND(*this, Sampler::Click)}, {"日本語", {}}, {"Español", {}}});
        tabs[1]->SetName(NAME_OF(Sampler::tabs));
        // The sample mixes colour markup, accented Latin, Korean, Japanese, and simplified and
        // traditional Chinese, so the check that labels fit also covers these scripts and their
        // line breaks.
        body.CutTop(150)
            .AddSurface(Surface::Raised)
            .AddLabel(theme::Body.Sized(21), "[FFC940]Storm[-] the tower · ¡Asalta la torre, campeón!\n탑을 정복하라 · "
                                             "塔を制覇せよ\n征服高塔，夺回宝石 · 征服高塔，奪回寶石");

        const std::vector<Box> buttons = body.CutTop(76).Columns(4);
        buttons[0]
            .AddButton(Tone::Green, caption::Yes, {})
            .button.SetPressAndRelease(BIND(*this, Sampler::Press), BIND(*this, Sampler::Release));
        buttons[1].AddButton(Tone::Red, caption::No, {}).button.SetEnabled(false);
        buttons[2].AddPriceButton(Currency::Jewel, {}, caption::Buy).price.SetText("1,500");
        buttons[3].AddIconButton("ui_ticket", caption::Shop, {}).face.AddBadge().GetNode().Parent()->SetActive(true);

        const std::vector<Box> switches = body.CutTop(56).Columns(2, 40);
        switches[0].AddCheckBox(caption::Auto).SetOn(true);
        switches[1].AddSwitch(caption::Notice).SetOn(true);
        body.CutTop(28).AddBar(theme::Green).SetValue(0.7);
        slider = body.CutTop(56).AddSlider({});
        // The limit of 5 is what the test of typed characters runs into.
        input = body.CutTop(60).AddTextInput(NAME_OF(Sampler::input), "Type here", 5);

        Box showcase = body.CutTop(190);
        Templates::Instantiate("Unit_0", showcase.CutLeft(220).AddModelStand(220));
        const std::vector<Box> cells = showcase.Columns(3);
        cells[0].AddItemCell().lock.SetActive(true);
        cells[1].AddItemCell().selection.SetActive(true);
        const ItemCellParts cell = cells[2].AddItemCell();
        cell.frame.SetSprite("inframe1_fire");
        cell.icon.SetSprite("ui_ruby");
        cell.count.SetText("x300");

        body.AddList(rows, 1, 80, [](Row& row, Box place) {
            Box inside = place.AddSurface(Surface::Raised);
            inside.CutRight(150).AddButton(Tone::Gold, caption::Claim, BIND(row, Row::Click));
            inside.AddAmount(IconOf(Currency::Gold)).SetText("12,000");
        });
        // Thirty rows are more than the list can show at once, which gives the scrolling test
        // something to scroll. The last has index 29.
        for (int i = 0; i < 30; ++i)
            rows.GetEmptySlot();
        frame.panel.SetActive(true);
    }

    void Click() { ++clicks; }
    // Press and Release must come in pairs: held is 1 while the button is down and 0 after, and a
    // second release would show as -1.
    void Press() { ++held; }
    void Release() { --held; }

    int clicks = 0;
    int held = 0;
    std::vector<Ref<Toggle>> tabs;
    Ref<Slider> slider;
    Ref<TextInput> input;
    SlotPool<Row> rows;
};

class Widgets : public testing::Test
{
protected:
    // The window is built while its node is being made, and m_Window is set first so that the
    // tests can reach it. Settling lets the layout come to rest before anything is aimed at.
    Widgets()
    {
        Scene::Current().Root().Find("Windows")->BuildChild("Sampler", [this](Node& node) {
            m_Window = node.Add<Sampler>();
            m_Window->Build();
        });
        m_Game.Settle();
    }

    // A frame runs after each event, so a press, a move and a release are handled one after
    // another and not as one batch.
    void Send(Kind kind, Vec2 point, float wheel = 0)
    {
        Input::Current().Push({kind, point, wheel});
        m_Game.Frames(1);
    }

    TestGame m_Game;
    Ref<Sampler> m_Window;
};
} // namespace

TEST_F(Widgets, AWindowCoversWhatLiesBeneathAndItsTextsFit)
{
    EXPECT_FALSE(m_Game.CanTap("LoginWindow.ClickGuestLogin"));
    // The qualified name picks the base class's Tap, which throws when the target cannot be
    // reached.
    EXPECT_THROW(m_Game.Playtest::Tap("LoginWindow.ClickGuestLogin"), std::runtime_error);
    m_Game.ExpectLabelsFit();

    // Left beside the program, for whoever changes the theme to look at.
    m_Game.Shot(Files::ProgramFolder() / "every-widget.png");
}

TEST_F(Widgets, TextsDrawnOverOneAnotherAreToldUnlessSomethingCoversThem)
{
    using testing::Contains, testing::Pair, testing::Not, testing::_;
    // The boxes are 240 by 40. The second is shifted by 60, 10 and shares a large part of the
    // first. The third is shifted by the full height of 40, so it only touches the first, and the
    // 10 units its box shares with the second must not be reported either.
    const Box spot = Box(m_Window->GetNode(), {240, 40}).Moved({-160, 560});
    spot.AddLabel(theme::Body, "Storm the tower");
    spot.Moved({60, 10}).AddLabel(theme::Body, "Asalta la torre");
    spot.Moved({0, 40}).AddLabel(theme::Body, "Just beneath");
    m_Game.Frames(1);
    const auto overlapping = [] { return ScreenReader::VisibleLabels().overlapping; };
    EXPECT_THAT(overlapping(), Contains(Pair("Storm the tower", "Asalta la torre")));
    EXPECT_THAT(overlapping(), Not(Contains(Pair(_, "Just beneath"))));

    // The blocker is added last and spans 30 to 270 across, which covers the shared stretch of 60
    // to 240. The first label still sticks out at its left end, yet the pair must no longer be
    // told.
    spot.Moved({30, 0}).AddBlocker();
    m_Game.Frames(1);
    EXPECT_THAT(overlapping(), Not(Contains(Pair("Storm the tower", _))));
}

TEST_F(Widgets, ADragScrollsTheListWithoutClickingAndGlidesOn)
{
    ScrollView& view = *m_Window->rows.m_UIScrollView;
    const Vec2 start = ScreenReader::Aim("Row.Click", 0);
    Send(Kind::PointerDown, start);
    // Each point is measured from the start, so the finger passes 20, 40 and 60, and the list has
    // to follow it one to one.
    for (int step = 1; step <= 3; ++step)
        Send(Kind::PointerMove, start + Vec2(0, 20 * step));
    EXPECT_FLOAT_EQ(view.Offset(), 60);
    Send(Kind::PointerUp, start + Vec2(0, 60));
    m_Game.Wait(2);
    // The finger moved 60, so an offset above 150 can come only from the glide after the release.
    // The press began on the button of row 0, whose click must have been dropped.
    EXPECT_GT(view.Offset(), 150);
    EXPECT_EQ(m_Window->rows.m_SlotList[0]->clicks, 0);

    // The wheel turns the list back past its beginning, where the offset has to stop at exactly 0.
    Send(Kind::Wheel, start, 10);
    m_Game.Wait(2);
    EXPECT_EQ(view.Offset(), 0);

    m_Game.Tap("Row.Click", 29);
    EXPECT_EQ(m_Window->rows.m_SlotList[29]->clicks, 1);
}

TEST_F(Widgets, APressIsReleasedWhenItsButtonIsHiddenAndAClickNeedsTheFingerToStay)
{
    const Vec2 close = ScreenReader::Aim("Sampler.Click", 0);
    Send(Kind::PointerDown, close);
    // The release comes 200 units away from the press, so it does not count as a click.
    Send(Kind::PointerUp, close - Vec2(200, 0));
    EXPECT_EQ(m_Window->clicks, 0);

    Send(Kind::PointerDown, ScreenReader::Aim("Sampler.Press", 0));
    EXPECT_EQ(m_Window->held, 1);
    // No PointerUp is sent. Hiding the window alone has to bring the release, or a handler that
    // acts while held would run on.
    m_Window->SetActive(false);
    m_Game.Frames(1);
    EXPECT_EQ(m_Window->held, 0);
}

TEST_F(Widgets, OneTabIsAlwaysOnAndCodeRunsNoHandler)
{
    m_Game.Tap("Sampler.tabs");
    // The second tap falls on the tab that is already on and must not turn it off, since one tab
    // has to stay on.
    m_Game.Tap("Sampler.tabs");
    EXPECT_FALSE(m_Window->tabs[0]->IsOn());
    EXPECT_TRUE(m_Window->tabs[1]->IsOn());
    // The first tab has a handler, so clicks staying at 0 shows that setting it from code switches
    // the tabs without calling it.
    m_Window->tabs[0]->SetOn(true);
    EXPECT_FALSE(m_Window->tabs[1]->IsOn());
    EXPECT_EQ(m_Window->clicks, 0);
}

TEST_F(Widgets, AnInputCountsCharactersAndKeepsWhatWasStillBeingComposed)
{
    m_Game.Tap("Sampler.input");
    // The line break is dropped and the limit counts characters, not bytes: two Latin letters and
    // three Korean ones make 5, though they take 12 bytes in UTF-8. The last two typed are cut
    // off.
    m_Game.Type("añ\n코발트요새");
    EXPECT_EQ(m_Window->input->Text(), "añ코발트");

    // Backspace takes away one whole character and leaves room for the composed one. That is never
    // confirmed, so tapping a tab has to both keep it and end the focus.
    Send(Kind::Backspace, {});
    Input::Current().Push({.kind = Kind::Composition, .text = "탑"});
    m_Game.Tap("Sampler.tabs");
    EXPECT_EQ(m_Window->input->Text(), "añ코발탑");
    EXPECT_FALSE(Input::Current().Focus());
}

TEST_F(Widgets, ASliderFollowsTheFingerToItsEnds)
{
    const Vec2 middle = m_Window->slider->GetNode().WorldPosition();
    // Pressing the middle sets the value at once, without a move. The following move goes far
    // beyond the left end, where the value has to stop at 0.
    Send(Kind::PointerDown, middle);
    EXPECT_FLOAT_EQ(m_Window->slider->Value(), 0.5f);
    Send(Kind::PointerMove, middle - Vec2(1000, 0));
    EXPECT_EQ(m_Window->slider->Value(), 0);
}
} // namespace cobalt
