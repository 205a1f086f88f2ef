/*
 * Drives buttons, toggles, sliders, lists and text fields with simulated touches, keys and wheel
 * turns, and checks the events and values that follow. Each test builds an interface from JSON,
 * aims at points measured from the screen's middle or asked of a widget, and lets a Diary collect
 * the events in order. Down, Move and Up are separate steps, so a test can change the scene in the
 * middle of a press. Upward is positive y, and a list's position runs from 1 at its start to 0 at
 * its end.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/WidgetGame.h"

namespace Velmora {
namespace {

constexpr Vec2 kMiddle{640, 360};

/// Writes down the events that it is told to listen to.
struct Diary : Tracked {
    // The diary is given as the listener's owner, and `word` is copied into the handler because
    // the caller's string may be a temporary.
    void Note(Event<>& event, const std::string& word) {
        event.Add(this, [this, word] { text += word + " "; });
    }
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
};

// Each case presses and releases at `x` to the right of the middle. The touch area of 140 reaches
// 70 each way, so 65 hits and 75 misses. A neighbour spanning 60 to 160 takes the touch at 65,
// since its own rectangle goes before A's widened margin. Text lets a touch through and an image
// does not, unless marked untouchable. A group with zero alpha is passed through, while one that
// is not interactable still blocks.
TEST(Controls, ATouchReachesOnlyWhatIsInFrontAndWilling) {
    const std::string button = R"({ "name": "A", "size": 100, "touchArea": 140, "Button": {} })";
    const auto inside = [&](const char* keys) { return fmt::format(R"({{ {}, "children": [{}] }})", keys, button); };
    const struct {
        std::string widgets;
        float x;
        bool isOverInterface, clicks;
    } cases[] = {
        {button, 65, true, true},
        {button, 75, false, false},
        {button + R"(, { "text": "Ahoy" })", 0, true, true},
        {button + R"(, { "image": "theme/White" })", 0, true, false},
        {button + R"(, { "image": "theme/White", "touchable": false })", 0, true, true},
        {R"({ "image": "theme/White", "Canvas": { "order": 1 } },)" + button, 0, true, false},
        {R"({ "size": 100, "offset": [110, 0], "Button": {} },)" + button, 65, true, false},
        {inside(R"("FadeGroup": { "alpha": 0 })"), 0, false, false},
        {inside(R"("FadeGroup": { "interactable": false })"), 0, true, false},
        {inside(R"("size": 20, "Mask": {})"), 30, false, false},
    };
    for (const auto& [widgets, x, isOverInterface, clicks] : cases) {
        WidgetGame game(widgets);
        Diary diary;
        diary.Note(game.Get<Button>("A").onClick, "click");
        game.Down(kMiddle + Vec2(x, 0));
        // Read while the finger is still down, since the flag belongs to the touch in progress.
        EXPECT_EQ(Input::Touches()[0].beganOnInterface, isOverInterface) << widgets;
        game.Up(kMiddle + Vec2(x, 0));
        EXPECT_EQ(!diary.text.empty(), clicks) << widgets;
    }
}

TEST(Controls, EveryPressIsReleasedAndOnlyAWholeOneClicks) {
    WidgetGame game(R"({ "name": "Run", "anchor": "left", "size": 100, "key": "A, Left", "PointerEvents": {} },
                       { "name": "Jump", "size": 100, "Button": {} },
                       { "name": "Cover", "image": "theme/White", "active": false })");
    Diary diary;
    PointerEvents& run = game.Get<PointerEvents>("Run");
    diary.Note(run.onDown, "down");
    diary.Note(run.onUp, "up");
    diary.Note(run.onClick, "click");
    diary.Note(game.Get<Button>("Jump").onClick, "jump");
    const Vec2 point = game.CentreOf("Run");

    // Finger 1 holds Run while another finger taps Jump, so the presses must be tracked
    // separately. Finger 1 then lifts away from Run, which gives an up but no click.
    game.Down(point, 1);
    game.Tap(kMiddle);
    game.Up(kMiddle, 1);
    EXPECT_EQ(diary.Take(), "down jump up ");

    game.Down(point);
    game.Send({InputEvent::Kind::ReleaseAll});
    EXPECT_EQ(diary.Take(), "down up ");

    game.Key("Left");
    // With the cover shown the key does nothing, just as a touch would not reach Run, so two key
    // presses leave one set of notes.
    game.Find("Cover").SetActive(true);
    game.Key("Left");
    game.Find("Cover").SetActive(false);
    EXPECT_EQ(diary.Take(), "down up click ");

    game.Down(point);
    // Hiding a held widget must still send its up, or a game that acts between down and up would
    // never stop.
    game.Find("Run").SetActive(false);
    game.Up(point);
    EXPECT_EQ(diary.Take(), "down up ");

    game.Down(kMiddle);
    // The release arrives after the button is gone and must find nothing to call.
    game.Find("Jump").Destroy();
    game.Frames();
    game.Up(kMiddle);
    EXPECT_EQ(diary.Take(), "");
}

TEST(Controls, TheToggleSwitchedOffReportsFirst) {
    WidgetGame game(R"({ "template": "ui/TabStrip", "children": [
        { "name": "A", "template": "ui/Tab", "with": { "on": true } }, { "name": "B", "template": "ui/Tab" } ] })");
    Diary diary;
    // B is subscribed before A, so A's note coming first below cannot be due to the order of
    // subscribing.
    for (const char* name : {"B", "A"})
        game.Get<Toggle>(name).onValueChanged.Add(
            &diary, [&, name](bool on) { diary.text += fmt::format("{}{:d} ", name, on); });

    game.Tap(game.CentreOf("B"));
    game.Tap(game.CentreOf("B"));
    // The second tap on B leaves it on and reports 1 again, because a tab cannot be switched off
    // by tapping it.
    EXPECT_EQ(diary.Take(), "A0 B1 B1 ");
    // The silent change still switches B off to keep one tab on, and neither toggle reports it.
    game.Get<Toggle>("A").SetOnSilently(true);
    EXPECT_FALSE(game.Get<Toggle>("B").IsOn());
    EXPECT_EQ(diary.Take(), "");
}

TEST(Controls, ASliderFollowsTheFingerWithinItsRange) {
    WidgetGame game(
        R"({ "name": "A", "template": "ui/Slider", "Slider": { "min": -50, "max": 50, "wholeNumbers": true } })");
    Slider& slider = game.Get<Slider>("A");
    // Grabbing the handle 20 beside its centre must not make the value jump; the offset is kept,
    // so a move to 1's point plus 20 gives 1.
    game.Down(slider.HandlePoint(0) + Vec2(20, 0));
    EXPECT_EQ(slider.Value(), 0);
    game.Move(slider.HandlePoint(1) + Vec2(20, 0));
    EXPECT_EQ(slider.Value(), 1);
    // Far left of the slider, the value stops at the minimum.
    game.Up({0, 0});
    EXPECT_EQ(slider.Value(), -50);
    game.Tap(slider.HandlePoint(30));
    EXPECT_NEAR(game.CentreOf("Handle").x, slider.HandlePoint(30).x, 0.1f);
    // An empty range leaves no width to divide by, and a tap must still give 0.
    slider.SetRange(0, 0);
    game.Tap(kMiddle);
    EXPECT_EQ(slider.Value(), 0);
}

TEST(Controls, AListTakesADragFromItsRowsAndGlidesOn) {
    WidgetGame game(R"({ "name": "List", "template": "ui/ScrollList", "size": 300,
                         "with": { "content": [{ "repeat": 30, "template": "ui/ListRow", "Button": {} }] } })");
    Diary diary;
    for (Button* row : FindComponents<Button>()) diary.Note(row->onClick, "click");
    ScrollView& list = game.Get<ScrollView>("List");

    game.Down(kMiddle);
    // The finger moves in several steps so that the list can take the press from the row beneath
    // it, which is why no row clicks.
    for (const float y : {20, 40, 60}) game.Move(kMiddle + Vec2(0, y));
    game.Up(kMiddle + Vec2(0, 80));
    const float released = list.NormalisedPosition().y;
    game.Run(2);
    EXPECT_EQ(diary.text, "");
    // The position goes on falling after the release, which shows the glide.
    EXPECT_LT(list.NormalisedPosition().y, released - 0.03f);
    // The list reaches 150 from the middle, so at 160 a clipped row must not catch touches.
    EXPECT_FALSE(IsOverInterface(kMiddle + Vec2(0, 160)));

    // A turn this large would overshoot, so the position has to stop at 1.
    game.Send({.kind = InputEvent::Kind::Wheel, .wheel = 100});
    EXPECT_EQ(list.NormalisedPosition().y, 1);
    list.Reveal(*list.Content().Children().back());
    EXPECT_NEAR(list.NormalisedPosition().y, 0, 0.001f);
}

TEST(Controls, AListThatMayNotScrollHoldsStillAndStillClips) {
    WidgetGame game(R"({ "name": "List", "template": "ui/ScrollList", "size": 300, "ScrollView": { "scrolls": false },
                         "with": { "content": [{ "repeat": 30, "template": "ui/ListRow", "Button": {} }] } })");
    Diary diary;
    for (Button* row : FindComponents<Button>()) diary.Note(row->onClick, "click");
    ScrollView& list = game.Get<ScrollView>("List");
    const auto drag = [&] {
        game.Down(kMiddle);
        for (const float y : {20, 40, 60}) game.Move(kMiddle + Vec2(0, y));
        game.Up(kMiddle + Vec2(0, 80));
        game.Run(2);
    };

    ASSERT_FALSE(list.Scrolls());
    drag();
    // Negative, because the list already rests at its start and a positive turn could not move it
    // in any case.
    game.Send({.kind = InputEvent::Kind::Wheel, .wheel = -3});
    EXPECT_EQ(list.NormalisedPosition().y, 1);
    // A row out of sight is clipped away, not drawn over what lies below the list.
    EXPECT_FALSE(IsOverInterface(kMiddle + Vec2(0, 160)));
    game.Tap(kMiddle);
    EXPECT_EQ(diary.Take(), "click ");
    // Only the player's scrolling is turned off; code may still move the list.
    list.Reveal(*list.Content().Children().back());
    EXPECT_NEAR(list.NormalisedPosition().y, 0, 0.001f);

    list.ScrollToStart();
    list.SetScrolls(true);
    drag();
    EXPECT_LT(list.NormalisedPosition().y, 0.97f);
    // Turned off during a glide, the list stops where it is.
    list.ScrollToStart();
    game.Down(kMiddle);
    for (const float y : {30, 60, 90}) game.Move(kMiddle + Vec2(0, y));
    game.Up(kMiddle + Vec2(0, 120));
    list.SetScrolls(false);
    // Taken right after the switch and compared exactly, so even a slight further glide would
    // fail.
    const float stopped = list.NormalisedPosition().y;
    game.Run(2);
    EXPECT_EQ(list.NormalisedPosition().y, stopped);
    EXPECT_EQ(diary.Take(), "");
}

TEST(Controls, AFieldCountsCharactersAndHoldsTheKeyboard) {
    WidgetGame game(R"({ "name": "A", "template": "ui/TextField", "TextField": { "maxLength": 3 } },
                       { "name": "B", "anchor": "left", "size": 100, "key": "Z", "Button": {} })");
    Diary diary;
    diary.Note(game.Get<Button>("B").onClick, "click");
    game.Tap(kMiddle);
    // The line break is dropped and three characters are kept. In UTF-8 "Zoë" is four bytes, so a
    // limit counted in bytes would have cut the last letter.
    game.Send({.kind = InputEvent::Kind::Text, .text = "Zo\në!!"});
    // Z is also B's key, but the field being edited takes it, so B does not click.
    game.Key("Z");
    EXPECT_EQ(game.Get<TextField>("A").Text(), "Zoë");
    // Backspace removes the whole two-byte letter.
    game.Key("Backspace");
    // A tap outside the field ends the editing, so the "x" that follows is ignored.
    game.Tap({5, 5});
    game.Send({.kind = InputEvent::Kind::Text, .text = "x"});
    EXPECT_EQ(game.Get<TextField>("A").Text(), "Zo");
    EXPECT_EQ(diary.text, "");
}

}  // namespace
}  // namespace Velmora
