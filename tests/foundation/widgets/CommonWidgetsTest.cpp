/*
 * Drives the shared interface widgets in a small game whose layout is given as JSON, then reads
 * back what a player would see. The first text given to WidgetGame is the interface under test and
 * the second holds objects set beside it, such as the tooltip or the popups. Input goes in as taps
 * and finger moves, and Run advances game time, so many checks sit just before and just after the
 * moment a timer should fire. The screen measures 1280 by 720.
 */
#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Groups.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/services/PopupWrapper.h"
#include "foundation/widgets/CentralMessage.h"
#include "foundation/widgets/ColorAnimator.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "foundation/widgets/ScreenFadeManager.h"
#include "foundation/widgets/SequenceGlowChanger.h"
#include "ship/market/ResourceSlotUI.h"
#include "support/WidgetGame.h"

namespace Velmora {
namespace {

TEST(CommonWidgets, ALaterTooltipCancelsATimedHide) {
    WidgetGame game(R"({ "template": "ui/StatIcon", "anchor": "right", "with": { "text": "Luck" } })",
                    R"({ "template": "ui/Tooltip" })");
    game.Tap(game.CentreOf("StatIcon"));
    game.Run(1.9f);
    EXPECT_TRUE(game.Find("Tip").IsActive());
    EXPECT_NEAR(game.CentreOf("Tip").x, game.CentreOf("StatIcon").x, 1);
    // The tip stays centred on the icon, but its bubble is moved so that its right edge ends at
    // the screen's.
    EXPECT_NEAR(game.RectOf("Bubble").max.x, 1280, 0.1f);
    game.Run(0.2f);
    EXPECT_FALSE(game.Find("Tip").IsActive());

    game.Tap(game.CentreOf("StatIcon"));
    // The tap has started another hide of about two seconds. Setting a tooltip directly must
    // cancel it, or the tip would be gone after the three seconds below.
    GeneralTooltip::Instance()->SetTooltip({300, 300, 0}, "Stays", GeneralTooltip::TooltipDirection::Up);
    game.Run(3);
    EXPECT_TRUE(game.Find("Tip").IsActive());
}

TEST(CommonWidgets, AStatIconOnAMarketRowNamesTheGood) {
    WidgetGame game(R"({ "name": "Row", "template": "market/Row",
                         "children": [ { "name": "Stat", "template": "ui/StatIcon", "with": { "text": "Luck" } } ] })",
                    R"({ "template": "ui/Tooltip" })");
    // The resource of the row takes precedence over the icon's own text, so the hint reads Sugar
    // and not Luck.
    game.Get<ResourceSlotUI>("Row")._resourceType = ResourceType::Sugar;
    game.Tap(game.CentreOf("Row/Stat"));
    EXPECT_TRUE(game.Find("Tip").IsActive());
    EXPECT_EQ(game.Get<Label>("Hint").Text(), "Sugar");
}

TEST(CommonWidgets, TheFirstTimerOfTheCentralMessageStillRunsOut) {
    WidgetGame game("", R"({ "template": "ui/CentralMessage" })");
    for (int call = 0; call < 2; ++call) {
        CentralMessage::Instance()->ActivateForSeconds(6);
        // The second call starts the fade again from 0.02, though the banner was fully shown by
        // then.
        EXPECT_FLOAT_EQ(game.Get<Label>("Message").color.a, 0.02f);
        game.Run(2.9f);
        EXPECT_GE(game.Get<Image>("Banner").color.a, 1);
    }
    // The calls come at 0 and 2.9 seconds, and this run ends at 7. The first timer is up at 6,
    // whereas the second would last until 8.9, so a hidban banner here means the first was not
    // cancelled.
    game.Run(1.2f);
    EXPECT_FALSE(game.Find("Banner").IsActive());
}

TEST(CommonWidgets, OnePopupTimesOutAndTheOtherWaitsToBeWithdrawn) {
    WidgetGame game("", R"({ "name": "Timed", "template": "ui/MessagePopup" },
                           { "name": "Held", "template": "ui/MessagePopupInstant" })");
    // A new scene is opened before the first message, so the popups must outlast the scene they
    // started with and still listen to the channel.
    game.Open("");
    PopupWrapper& channel = Assets::Load<PopupWrapper>("Popup");
    channel.OnMenuActivation.Raise("First", &Resource<Sprite>("icons/Gold"));
    game.Run(2);
    EXPECT_TRUE(game.Find("Timed/Icon").IsActive());

    channel.OnMenuActivation.Raise("Second", nullptr);
    // A message that arrives while the window is open starts the fade again, and a null sprite
    // hides the icon left by the first.
    EXPECT_LT(game.Get<FadeGroup>("Timed/Window").alpha, 0.2f);
    EXPECT_FALSE(game.Find("Timed/Icon").IsActive());
    game.Run(3);
    EXPECT_TRUE(game.Find("Timed/Window").IsActive());
    game.Run(1);
    EXPECT_FALSE(game.Find("Timed/Window").IsActive());
    EXPECT_TRUE(game.Find("Held/Window").IsActive());
    // Held has no timeout and closes at once on this event, without a frame in between.
    channel.OnMenuDeactivation.Raise("", nullptr);
    EXPECT_FALSE(game.Find("Held/Window").IsActive());
}

TEST(CommonWidgets, TheScreenFadeCoversAndClears) {
    WidgetGame game("", R"({ "template": "ui/ScreenFade" })");
    const float& alpha = game.Get<FadeGroup>("Cover").alpha;
    for (const bool covers : {true, false}) {
        ScreenFadeManager::Instance()->BasicFade(covers);
        game.Run(0.6f);
        // The bool is compared as a number: covered is exactly 1 and cleared exactly 0.
        EXPECT_EQ(alpha, covers);
    }
    ScreenFadeManager::Instance()->PlayFadeOut();
    game.Frames();
    // PlayFadeOut starts from a full cover, even though the loop above left the screen clear, and
    // then clears it within a second.
    EXPECT_EQ(alpha, 1);
    game.Run(1);
    EXPECT_EQ(alpha, 0);
}

TEST(InterfaceEffects, BlinksAndPulsesLeaveNoTrace) {
    WidgetGame game(R"({ "template": "ui/Glow", "SequenceGlowChanger": { "images": ["."] } },
        { "name": "Gauge", "imageColor": "#FF0000", "ColorAnimator": { "targetColor": "#0000FF", "speed": 1, "animate": true } })");
    game.Get<SequenceGlowChanger>("Glow").TriggerSequence();
    // The glow switches between full and none: it reads 1, 0 and 1 at 0.32, 0.64 and 0.96 seconds.
    // Switching the object off during the last blink must leave it at 0.
    for (const float alpha : {1, 0, 1}) {
        game.Run(0.32f);
        EXPECT_EQ(game.Get<Image>("Glow").color.a, alpha);
    }
    game.Find("Glow").SetActive(false);
    EXPECT_EQ(game.Get<Image>("Glow").color.a, 0);

    // The three runs add up to 0.96 seconds, and blue follows the sine of the time. The sine of
    // 0.96 is about 0.82 against 0.84 for 1, which is within the tolerance.
    EXPECT_NEAR(game.Get<Image>("Gauge").color.b, std::sin(1.0f), 0.03f);
    game.Get<ColorAnimator>("Gauge").DeactivateAnimation();
    EXPECT_EQ(game.Get<Image>("Gauge").color, (Color{1, 0, 0, 1}));
}

TEST(InterfaceEffects, AShapedButtonIgnoresItsCorners) {
    WidgetGame game(
        R"({ "size": 200, "image": "theme/White", "IregularButton": { "collider2d": [[0, 0], [1, 0], [0.5, 1]] } })");
    // The button covers 540 to 740 across and 260 to 460 in height. This point lies near the
    // triangle's wide base; the next has the same x but lies near the tip, where the triangle is
    // narrow, so it hits nothing.
    EXPECT_TRUE(HitTest({560, 270}).interactable);
    EXPECT_FALSE(IsOverInterface({560, 450}));
}

TEST(InterfaceEffects, ACutoutStaysPutWhileItsHoleMoves) {
    WidgetGame game(R"({ "name": "Hole", "size": 100, "Mask": { "shape": "theme/Disc" },
                         "children": [{ "anchor": "screen", "CutoutMask": { "sprite": "theme/White" } }] })");
    game.Find("Hole").SetPosition({1000, 360, 0});
    game.Frames();
    const Bitmap picture = Renderer::CaptureFrame();
    EXPECT_EQ(picture.At(1000, 360)[0], 0);
    // This point is 45 off the centre both ways: inside the hole's square of 100 but about 64 from
    // the middle, beyond the disc's radius of 50. White here shows that the hole follows the shape
    // and not the rectangle.
    EXPECT_EQ(picture.At(1045, 315)[0], 255);
    EXPECT_EQ(picture.At(100, 360)[0], 255);
}

TEST(InterfaceEffects, AutomaticScrollingEndsAfterItsRun) {
    WidgetGame game(R"({ "name": "List", "template": "ui/ScrollList", "with": { "content": [{ "size": 3000 }] },
        "AutoScrollview": { "scrollRect": ".", "initialDelay": 1, "onScrollEnded": { "call": "List.SetActive", "with": false } } })");
    game.Run(11);
    // After a delay of one second and ten of scrolling the list is a little under halfway,
    // counting down from 1 at the top.
    EXPECT_NEAR(game.Get<ScrollView>("List").NormalisedPosition().y, 0.55f, 0.01f);
    // The end event fires between 22.6 and 23 seconds. It is wired to switch the list off, which
    // makes it visible to the test.
    game.Run(11.6f);
    EXPECT_TRUE(game.Find("List").IsActive());
    game.Run(0.4f);
    EXPECT_FALSE(game.Find("List").IsActive());
}

TEST(InterfaceEffects, TheFirstScaleForTheScreensShapeWins) {
    WidgetGame game("", R"({ "name": "A", "ScaleByAspectRatio": { "scales": [{ "aspect": [4, 3], "scaleFactor": 2 },
        { "aspect": [1366, 768], "scaleFactor": 3 }, { "aspect": [16, 9], "scaleFactor": 4 }] } })");
    // The screen's 16 to 9 is about 1.7778 and 1366 to 768 about 1.7786, close enough to match.
    // That entry comes earlier, so its 3 is taken over the exact entry's 4.
    EXPECT_EQ(game.Find("A").LocalScale(), Vec3(3));
}

TEST(InterfaceEffects, OnlyOneFingerOnSomethingSolidTurnsAModel) {
    WidgetGame game("", R"({ "Camera": {}, "position": [0, 0, -5] },
                           { "name": "Model", "Collider": {}, "RotateCharacter": { "canRotate": true } })");
    // This drag begins on empty space and must not turn the model.
    game.Down({50, 50});
    game.Move({60, 50});
    game.Up({60, 50});
    game.Down({640, 360});
    game.Move({620, 360});
    game.Down({50, 50}, 1);
    game.Move({600, 360});
    // The 20 pixels dragged with one finger give 20 degrees. The further 20 after the second
    // finger lands are ignored, or the angle would be 40.
    EXPECT_NEAR(ToEuler(game.Find("Model").Rotation()).y, 20, 0.01f);
}

}  // namespace
}  // namespace Velmora
