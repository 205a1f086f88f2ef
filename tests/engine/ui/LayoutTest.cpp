/*
 * Checks where widgets are placed, how labels break and shrink their text, and what is finally
 * drawn. Placement is compared as rectangles on a 1280 by 720 screen with its origin at the bottom
 * left. Drawing is checked in the pixels of a captured frame, and its cost through counters of
 * layouts, shapings and draw calls. The label tests rely on the same path, from marked-up text to
 * shaped glyphs to wrapped lines.
 */
#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "support/WidgetGame.h"

namespace Velmora {
namespace {

// Writes a rectangle as its lower left corner and size, rounded to whole units, so the expected
// values can be short strings.
std::string Describe(const Rect& rect) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
}

// Margins are left, top, right, bottom: 1280 - 1 - 3 = 1276 wide, 4 up. In the row, 1280 less 40
// of padding, 100 for the fixed child and two gaps of 10 leaves 1120, shared 1 to 3, so A is 840
// wide and starts at 20 + 100 + 10 + 280 + 10 = 420. The hidden child takes neither room nor a
// gap.
TEST(WidgetLayout, PlacesByAnchorsAndGroups) {
    const struct {
        const char *widgets, *rect;
    } cases[] = {
        {R"({ "name": "A" })", "0,0 1280x720"},
        {R"({ "name": "A", "size": [200, 100] })", "540,310 200x100"},
        {R"({ "name": "A", "anchor": "top-right", "size": 100, "margin": 10, "offset": [-5, 0] })", "1165,610 100x100"},
        {R"({ "name": "A", "anchor": "fill-bottom", "size": [0, 50], "margin": [1, 2, 3, 4] })", "1,4 1276x50"},
        {R"({ "name": "A", "anchor": "left", "pivot": "bottom", "image": "icons/Gold" })", "-32,360 64x64"},
        {R"({ "size": 10, "offset": 99, "children": [{ "name": "A", "anchor": "screen" }] })", "0,0 1280x720"},
        {R"({ "RowLayout": { "spacing": 10, "padding": 20 }, "children": [{ "size": 100 }, { "size": 9, "active": false },
              { "flex": 1 }, { "name": "A", "flex": 3 }] })",
         "420,20 840x680"},
        {R"({ "name": "A", "anchor": "top", "ColumnLayout": { "spacing": 10 },
              "children": [{ "size": 40 }, { "size": [60, 20] }, { "size": 500, "floating": true }] })",
         "610,650 60x70"},
        {R"({ "anchor": "top-left", "size": [320, 0], "GridLayout": { "cell": 100, "spacing": 10 },
              "children": [{ "repeat": 4 }, { "name": "A" }] })",
         "110,510 100x100"},
        {R"({ "size": [500, 100], "GridLayout": { "cell": 100, "spacing": 10 }, "children": [{}, { "name": "A" }] })",
         "645,310 100x100"},
    };
    // A column counts 40 + 10 + 20 = 70 and skips its floating child. The 320 wide grid holds
    // three cells a row, which puts the fifth at x 110 in the second row. Two cells in a 500 wide
    // grid take 210 and are centred: 640 - 105 + 110 = 645.
    for (const auto& [widgets, rect] : cases) EXPECT_EQ(Describe(WidgetGame(widgets).RectOf("A")), rect) << widgets;
}

TEST(WidgetLayout, LeavesAWidgetWhereCodeHasPutIt) {
    WidgetGame game(R"({ "name": "A", "anchor": "top-left", "text": "One", "active": false })");
    // The position set while hidden must outlast both the first showing and the layout that the
    // longer text calls for, though the anchor would put the label in the corner.
    game.Find("A").SetPosition({300, 200, 0});
    game.Find("A").SetActive(true);
    game.Get<Label>("A").SetText("One hundred");
    game.Frames();
    EXPECT_EQ(game.CentreOf("A"), Vec2(300, 200));
}

TEST(WidgetLayout, DoesNoWorkInAnUnchangedFrameAndBatchesItsDrawing) {
    WidgetGame game(R"({ "template": "ui/ScrollGrid", "with": { "cell": [120, 70], "content": [
        { "repeat": 70, "template": "ui/WoodButton", "with": { "text": "${index}", "icon": "icons/Gold" } } ] } },
        { "name": "Purse", "text": "5" })");
    // A copy, not a reference, so it keeps the old counts while the game goes on counting.
    const WidgetCounters before = Global<WidgetCounters>();
    // Setting the text a label already has must not cause a layout.
    game.Get<Label>("Purse").SetText("5");
    game.Frames(3);
    EXPECT_EQ(Global<WidgetCounters>().layouts, before.layouts);

    game.Get<Label>("Purse").SetText("6");
    game.Frames(3);
    // One changed label costs one layout and one shaping, however many buttons stand beside it.
    EXPECT_EQ(Global<WidgetCounters>().layouts, before.layouts + 1);
    EXPECT_EQ(Global<WidgetCounters>().shapings, before.shapings + 1);

    // The counts below describe the frame last drawn, so one is captured first.
    Renderer::CaptureFrame();
    EXPECT_GT(VisibleWidgets().size(), 200u);
    // A call holds one page, and these buttons' pictures reach over the row above: a call a row for each page.
    EXPECT_LE(Renderer::LastFrame().drawCalls, 18);
}

TEST(WidgetLayout, DrawsWhatOverlapsInTurnWhateverItsPage) {
    // The glyphs have a page of their own, between two drawn from the theme's.
    WidgetGame game(R"({ "size": 300, "image": "theme/White", "Image": { "color": "#FF0000" } },
        { "text": "MMMM", "fontSize": 80, "Label": { "color": "#00FF00" } },
        { "size": 60, "image": "theme/White", "Image": { "color": "#0000FF" } })");
    const Bitmap picture = Renderer::CaptureFrame();
    int greenPixels = 0;
    // The window lies inside the red square, which spans 490 to 790 and 210 to 510, so the
    // background never enters the count.
    for (int y = 220; y < 500; ++y)
        for (int x = 500; x < 780; ++x) {
            const std::uint8_t* pixel = picture.At(x, y);
            // The blue square reaches 30 from the centre; stopping below 29 leaves out its edge
            // pixels, which may be blended.
            const bool isCovered = std::abs(x - 640) < 29 && std::abs(y - 360) < 29;
            if (isCovered) EXPECT_EQ(glm::ivec3(pixel[0], pixel[1], pixel[2]), glm::ivec3(0, 0, 255)) << x << "," << y;
            greenPixels += pixel[1] > 200 && pixel[0] < 50;
        }
    EXPECT_GT(greenPixels, 1000);
}

TEST(WidgetLayout, DrawsCanvasesInTheWorldInTurnWhereTheyOverlapOnTheScreen) {
    // The two canvases share calls, yet the nearer one's square covers the farther one's glyphs: the theme's page, the
    // glyphs' and the theme's again.
    WidgetGame game("", R"({ "position": [0, 0, -10], "Camera": {} },
        { "position": [0, 0, 2], "size": 300, "Canvas": { "inWorld": true, "facesCamera": true, "pixelSized": true },
          "children": [{ "size": 300, "image": "theme/White", "Image": { "color": "#FF0000" } },
                       { "text": "MMMM", "fontSize": 80, "Label": { "color": "#00FF00" } }] },
        { "size": 60, "Canvas": { "inWorld": true, "facesCamera": true, "pixelSized": true },
          "children": [{ "size": 60, "image": "theme/White", "Image": { "color": "#0000FF" } }] })");
    // The nearer canvas stands second in the scene and both face the camera, so depth and drawing
    // order agree on what should be on top.
    const Bitmap picture = Renderer::CaptureFrame();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 3);
    int blue = 0, green = 0;
    for (int y = 200; y < 520; ++y)
        for (int x = 480; x < 800; ++x) {
            const std::uint8_t* pixel = picture.At(x, y);
            blue += pixel[2] == 255 && pixel[1] == 0;
            green += pixel[1] > 200 && pixel[2] < 50;
        }
    // Pixel-sized, the square covers 60 by 60 pixels; 58 by 58 allows for a blended edge.
    EXPECT_GT(blue, 58 * 58);
    EXPECT_GT(green, 1000);
    const std::uint8_t* centre = picture.At(640, 360);
    EXPECT_EQ(glm::ivec3(centre[0], centre[1], centre[2]), glm::ivec3(0, 0, 255));
}

TEST(WidgetLayout, ReportsWhatAPlayerCouldNotReadOrTouch) {
    const struct {
        const char *widget, *fault;
    } cases[] = {
        {R"({ "text": "Unseaworthiness", "size": [90, 40] })", "overflows"},
        {R"({ "text": "Tiny", "fontSize": 18 })", "too small"},
        {R"({ "text": "Gone", "anchor": "right", "offset": [20, 0] })", "off the screen"},
        {R"({ "Button": {}, "size": [200, 60] })", "only 200 by 60"},
    };
    for (const auto& [widget, fault] : cases) {
        const WidgetGame game(widget);
        // Exactly one fault is expected, so a widget that breaks one rule must not set off
        // another.
        ASSERT_EQ(LayoutFaults().size(), 1u) << widget;
        EXPECT_NE(LayoutFaults()[0].find(fault), std::string::npos) << LayoutFaults()[0];
    }
}

// A stray closing tag is dropped and a sprite adds nothing to the plain text. A tag with an
// unknown colour or sprite stays as typed. Escaped text survives even when it contains the very
// tag that ends the escape. Each of the three malformed UTF-8 bytes becomes its own replacement
// character.
TEST(Label, ObeysOnlyTheTagsThatItKnows) {
    WidgetGame game(R"({ "name": "A", "Label": {} })");
    Label& label = game.Get<Label>("A");
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#044B02>12</color><sprite=0> <b>each</b></color>", "12 each"},
        {"1 < 2 > 0 <color=nosuch><sprite=9><", "1 < 2 > 0 <color=nosuch><sprite=9><"},
        {"Captain " + EscapeMarkup("</noparse><b>"), "Captain </noparse><b>"},
        {"a\xFF\xE2\x82", "a\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, plain] : cases) {
        label.SetText(text);
        game.Frames();
        EXPECT_EQ(label.PlainText(), plain);
    }
}

TEST(Label, WrapsThenShrinksAndKeepsDigitsOneWidth) {
    WidgetGame game(R"({ "name": "Wrapped", "text": "one two three\nfour", "size": [110, 0], "fontSize": 25 },
                       { "name": "Shrunk", "text": "Seamanship", "size": [170, 60], "fontSize": 40 },
                       { "name": "Ones", "text": "111", "anchor": "centre" },
                       { "name": "Noughts", "text": "000", "anchor": "centre" })");
    // "one two three" needs two lines at this width and the line break adds a third, each 30 high
    // at size 25.
    EXPECT_NEAR(game.RectOf("Wrapped").Size().y, 3 * 30, 0.1f);
    EXPECT_LT(game.Get<Label>("Shrunk").ShownSize(), 40);
    EXPECT_FALSE(game.Get<Label>("Shrunk").Overflows());
    // Digits of equal width keep a changing number from shifting the layout around it.
    EXPECT_EQ(game.RectOf("Ones"), game.RectOf("Noughts"));
}

TEST(Label, EvensOutTheLinesOfAShortText) {
    // Filled line by line, "Central Meridian" would be broken and its second word left alone on the last line.
    WidgetGame game(
        R"({ "name": "Row", "text": "Buy 10 Wheat in Central Meridian", "anchor": "top-left", "maxWidth": 300 },
                       { "name": "Line", "text": "Buy 10 Wheat in Central Meridian", "anchor": "top-left", "Label": { "wrap": false } })");
    const Vec2 row = game.RectOf("Row").Size(), line = game.RectOf("Line").Size();
    // Two lines, each well under the full length, show that the text was shared out rather than
    // the first line filled to 300.
    EXPECT_NEAR(row.y, 2 * line.y, 0.1f);
    EXPECT_LT(row.x, 0.6f * line.x);
}

TEST(Label, BreaksANameOnlyWhereItCannotBeHelped) {
    // The label is empty because the game is needed only for its theme, whose Body style shapes
    // the text.
    const WidgetGame game(R"({ "text": "" })");
    const ShapedText shaped(ReadLetters("We sailed from <b>Second Wind</b> and dropped anchor.", true),
                            Global<Theme>().styles.at("Body"));
    const auto lines = [&](float width) {
        std::vector<std::string> texts;
        for (const ShapedText::Line& line : shaped.Wrap(width)) {
            texts.emplace_back();
            // A line is a half-open range of glyphs and keeps its trailing space, which is why the
            // expected strings end in one. The cast to char holds as the text is plain ASCII.
            for (size_t i = line.begin; i < line.end; ++i)
                texts.back() += static_cast<char>(shaped.glyphs[i].letter.code);
        }
        return texts;
    };
    // The name goes whole to the next line; on a line narrower than the name, it is broken rather than stick out.
    const struct {
        float width;
        std::vector<std::string> lines;
    } cases[] = {{9, {"We sailed from ", "Second Wind and ", "dropped anchor."}},
                 {13, {"We sailed from Second Wind ", "and dropped anchor."}},
                 {5, {"We sailed ", "from ", "Second ", "Wind and ", "dropped ", "anchor."}}};
    // At 9 the name moves down whole, at 13 it fits on the first line, and at 5 it breaks at its
    // own space.
    for (const auto& [width, expected] : cases) EXPECT_EQ(lines(width), expected) << width;
}

}  // namespace
}  // namespace Velmora
