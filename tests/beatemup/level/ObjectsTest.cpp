/*
 * Checks the things in a level that she can use: levers, barrels, chests, cannons and objects
 * picked by a tap on the screen. Each test lays out a course from pieces of scene text, presses
 * keys or queues finger events, lets time pass and then looks at which objects are left, active or
 * moved. Destroyed objects are looked up with `FindNamed`, which can come back empty.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "beatemup/level/objects/IInteractable.h"
#include "engine/camera/Camera.h"
#include "engine/data/Content.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/Course.h"

namespace Velmora {
namespace {

TEST(Lever, OpensItsDoorOnceOrByTurns) {
    for (const std::string behaviour : {"Single", "FlipFlop"}) {
        Course course(Course::Floor() + Course::Thing("Door", 5) +
                      Course::Thing("Lever", 1, R"("with": { "target": "Door", "behaviour": ")" + behaviour + "\" }"));
        // Whether the door is shut after each of three pulls. `FlipFlop` gives open, shut, open,
        // while `Single` stays open however often the lever is pulled.
        for (const bool isShut : {false, behaviour == "FlipFlop", false}) {
            course.Tap("E");
            course.Run(0.6f);
            EXPECT_EQ(course.Get<Collider>("Door").IsEnabled(), isShut) << behaviour;
        }
    }
}

TEST(Breakable, ShowsTheSwordAndLeavesItsDropAndPiecesThatGo) {
    Course course(Course::Floor() + Course::Thing("Barrel", 1, R"("with": { "drop": "level/objects/CrateStop" })"));
    EXPECT_EQ(course.Get<Image>("InteractButton/Icon").GetSprite(), &Resource<Sprite>("icons/Sword"));
    course.Tap("E");
    // A second press during the first blow must not break the barrel twice; the single drop
    // counted below proves it.
    course.Tap("E");
    course.Run(0.6f);
    EXPECT_FALSE(FindNamed("Barrel"));
    EXPECT_EQ(FindObjects([](const Object& object) { return object.Name() == "CrateStop"; }).size(), 1u);
    EXPECT_EQ(course.Find("CrateStop").Position(), Vec3(1, 0.5f, 0));
    EXPECT_TRUE(FindNamed("Pieces"));
    EXPECT_FALSE(course.Find("InteractButton").IsActive());
    EXPECT_TRUE(course.AnswersControls());
    course.Run(2);
    // The pieces are there right after the blow and gone two seconds later, so the litter clears
    // itself.
    EXPECT_FALSE(FindNamed("Pieces"));
}

TEST(Chest, OpensOnlyFromItsLeftAndThenKeepsHerThere) {
    // With the chest at 1.1 she stands to its left and may open it. At -1.1 she is on its right
    // and gets the message instead.
    for (const float x : {1.1f, -1.1f}) {
        Course course(
            Course::Floor() + R"({ "name": "Prize", "active": false },)" +
            Course::Thing("Chest", x, R"("with": { "onOpened": { "call": "Prize.SetActive", "with": true } })"));
        course.Hold(x > 0 ? "D" : "A", 0.3f);
        course.Tap("E");
        course.Run(2.4f);
        EXPECT_EQ(course.Find("Prize").IsActive(), x > 0);
        EXPECT_EQ(course.Find("InteractMessage").IsActive(), x < 0);
        course.Run(2);
        course.Tap("Space");
        // Long after the opening she still cannot jump, whereas a refusal leaves her free.
        EXPECT_EQ(course.Player().IsJumping(), x < 0);
    }
}

// A use without the player, as by a stray arrow, changes nothing; hers still works afterwards.
TEST(Usable, ThingsThatNeedHerIgnoreAUseWithoutHer) {
    for (const std::string name : {"Barrel", "Crate", "Chest"}) {
        Course course(Course::Floor() + R"({ "name": "Prize", "active": false },)" +
                      Course::Thing(name, 1.1f,
                                    name == "Chest"
                                        ? R"("with": { "onOpened": { "call": "Prize.SetActive", "with": true } })"
                                        : ""));
        // The crate's usable part sits on its child `Grip`, not on the crate itself.
        const std::vector<IInteractable*> usables =
            course.Find(name == "Crate" ? "Crate/Grip" : name).GetAll<IInteractable>();
        ASSERT_FALSE(usables.empty()) << name;
        // Calls each usable part of the object, so one that reaches for the missing player would
        // show up in the errors or in the changed state.
        for (IInteractable* usable : usables) usable->Interact(nullptr);
        course.Run(0.6f);
        EXPECT_TRUE(FindNamed(name.c_str())) << name;
        EXPECT_FALSE(course.Find("Prize").IsActive()) << name;
        // The button still shows, so the object remains on offer to her after the stray use.
        EXPECT_TRUE(course.Find("InteractButton").IsActive()) << name;
        EXPECT_TRUE(course.AnswersControls()) << name;
        EXPECT_EQ(course.TakeErrors(), "") << name;
    }
}

TEST(Cannon, FiresOneBallThroughEverythingThatItCanWork) {
    // The line of fire meets the barricade at 6, the barrel at 8, the crate at 11 and the lever at
    // 20, which works the door at 30. An open door therefore proves that the ball got past all the
    // others.
    Course course(Course::Floor() + Course::Thing("Cannon", 1) + Course::Thing("Barricade", 6) +
                  Course::Thing("Barrel", 8) + Course::Thing("Crate", 11) + Course::Thing("Door", 30) +
                  Course::Thing("Lever", 20, R"("with": { "target": "Door", "behaviour": "FlipFlop" })"));
    course.Tap("E");
    course.Run(4.8f);
    EXPECT_FALSE(course.Find("Barricade").IsActive());
    // The ball passes the barrel without breaking it, whereas it knocks the crate along by more
    // than 1.
    EXPECT_TRUE(FindNamed("Barrel"));
    EXPECT_GT(course.Find("Crate").Position().x, 12);
    EXPECT_FALSE(course.Get<Collider>("Door").IsEnabled());
    EXPECT_TRUE(FindNamed("Ball"));
    course.Run(0.3f);
    course.Tap("E");
    // The ball has gone by now, and pressing E again must not bring out a second one.
    EXPECT_FALSE(FindNamed("Ball"));
}

TEST(TapSelection, UsesTheFarthestRangedObjectAndACloseOneOnlyWithinReach) {
    // Depth alone decides for the close tag: 1.5 is still within reach and 1.51 is not. The ranged
    // tag is used even at 9.
    const struct {
        const char* tag;
        float z;
        bool isUsed;
    } cases[] = {
        {"InteractableRange", 9, true}, {"InteractableClose", 1.5f, true}, {"InteractableClose", 1.51f, false}};
    for (const auto [tag, z, isUsed] : cases) {
        // Builds a target that destroys itself when used, so a missing object shows which one was
        // chosen.
        const auto target = [&](const std::string& name, float depth) {
            return fmt::format(R"({{ "name": "{0}", "layer": "Interactable", "tag": "{1}", "position": [0, 0, {2}],
                "Collider": {{ "isTrigger": true, "size": [1, 4, 0.1] }},
                "vItemCollection_Velmora": {{ "onPressAction": "{0}.Destroy" }} }},)",
                               name, tag, depth);
        };
        // The plates ahead of her only bring up the button.
        Course course(Course::Floor() + Course::Thing("Reach", 1.2f) + target("Near", 1) + target("Far", z));
        // A finger going down and up at one point makes the tap, and both targets lie behind that
        // point on the screen.
        for (const auto kind : {InputEvent::Kind::FingerDown, InputEvent::Kind::FingerUp}) {
            Input::Queue({kind, 0, Camera::Main()->WorldToScreen(kUp)});
            course.Frames();
        }
        course.Tap("E");
        course.Run(0.2f);
        EXPECT_EQ(!FindNamed("Far"), isUsed) << tag << z;
        // The nearer target is left alone even when the far one is out of reach, so the choice
        // does not fall back to it.
        EXPECT_TRUE(FindNamed("Near"));
    }
}

}  // namespace
}  // namespace Velmora
