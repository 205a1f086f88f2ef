/*
 * Tries out taking, pushing, pulling, kicking and losing a crate, mostly through simulated keys.
 * Each course is joined from pieces of scene text, and `Yard` adds the crate as the last of them.
 * Tests then let time pass and compare where the crate and her feet are, whether the crate is
 * still held and whether she answers the controls again.
 */
#include <gtest/gtest.h>

#include "beatemup/level/crates/Pushable.h"
#include "beatemup/level/crates/vPushAction.h"
#include "beatemup/level/traps/TrapTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "support/Course.h"

namespace Velmora {
namespace {

/// A crate just to her right.
class Yard : public Course {
public:
    // The crate's text is appended directly, so whatever is passed as `objects` has to end with a
    // comma, as the ramp below does.
    explicit Yard(const std::string& objects = Floor()) : Course(objects + Thing("Crate", 1.2f)) {}

    // The interactive part is a child of the crate, while the position is read from the crate
    // itself.
    Pushable& Crate() { return Get<Pushable>("Grip"); }
    Vec3 Place() { return Find("Crate").Position(); }
    /// Takes it or lets it go, and waits until she may do so again.
    void Use() {
        Tap("E");
        Run(1.7f);
    }
    // Signed: a crate that moves left gives a negative distance.
    float MovedIn(float seconds) {
        const float start = Place().x;
        Run(seconds);
        return Place().x - start;
    }
};

TEST(Crate, IsPushedAtHalfSpeedAndPulledSlowerAfterAPause) {
    Yard yard;
    const float speed = yard.Player()._gait.runningSpeed;
    yard.Tap("E");
    yard.Press("D");
    // The key is already down, but the crate must wait until she has taken hold. The half second
    // that follows keeps the start out of the measured speed.
    EXPECT_EQ(yard.MovedIn(0.75f), 0);
    yard.Run(0.5f);
    EXPECT_NEAR(yard.MovedIn(1), speed * 0.5f, 0.06f);
    // The jump key must do nothing while she holds the crate.
    yard.Tap("Space");
    EXPECT_TRUE(yard.Player().IsGrounded());

    yard.Release("D");
    yard.Press("A");
    EXPECT_NEAR(yard.MovedIn(0.35f), 0, 0.15f);
    yard.Run(0.3f);
    // Pulling runs at three quarters of the pushing speed: 0.375 against 0.5 of her running speed.
    EXPECT_NEAR(yard.MovedIn(1), -speed * 0.375f, 0.06f);
    EXPECT_EQ(yard.State(), "PullObject");

    yard.Release("A");
    yard.Use();
    const float left = yard.Place().x;
    EXPECT_TRUE(yard.AnswersControls());
    // She has just been made to answer the controls, so an unmoved crate proves that it was really
    // let go.
    EXPECT_EQ(yard.Place().x, left);
    EXPECT_EQ(yard.Player()._gait.runningSpeed, speed);
}

TEST(Crate, StopsAtAWallOrAStopAndCanBePulledBack) {
    for (const std::string& end : {Course::Block({4, 0}, {5, 3}), Course::Thing("CrateStop", 4.1f)}) {
        Yard yard(Course::Floor() + end);
        yard.Use();
        yard.Hold("D", 3);
        // The wall's face at 4 and the stop at 4.1 hold the crate at the same place.
        EXPECT_NEAR(yard.Place().x, 3.35f, 0.08f);
        // No new press of E here: the blocked push must not have broken her hold.
        yard.Hold("A", 1.5f);
        EXPECT_LT(yard.Place().x, 2);
    }
}

TEST(Crate, GoesUpARamp) {
    // The ground climbs from 0 to 1 between x = 3 and x = 7 and is level after that, so a crate
    // beyond 10 must rest at height 1.
    Yard yard(Course::Floor() + R"({ "layer": "Ground", "Collider": { "shape": "Prism", "size": 6,
        "outline": [[3, 0], [7, 1], [20, 1], [20, 0]] } },)");
    yard.Use();
    yard.Hold("D", 4);
    EXPECT_TRUE(yard.Crate().IsDragged());
    EXPECT_GT(yard.Place().x, 10);
    EXPECT_NEAR(yard.Place().y, 1, 0.03f);
}

TEST(Crate, IsRefusedWithNoRoomBesideIt) {
    // The block fills the space to the left of the crate, where she would have to stand.
    Yard yard(Course::Floor() + Course::Block({-1, 0}, {0, 1}));
    yard.Use();
    EXPECT_FALSE(yard.Crate().IsDragged());
    EXPECT_EQ(yard.Find("InteractMessage").GetInChildren<Label>()->Text(), "Can't do that");
    yard.Run(1);
    EXPECT_FALSE(yard.Find("InteractMessage").IsActive());
}

TEST(Crate, PushedOverAnEdgeFallsAndLeavesHerFree) {
    Yard yard(Course::Block({-9, -3}, {3, 0}) + Course::Block({3, -3}, {20, -2}));
    yard.Use();
    yard.Press("D");
    // The crate is let go without a second press of E, as soon as the floor ends under it at x =
    // 3.
    ASSERT_TRUE(yard.RunUntil([&] { return !yard.Crate().IsDragged(); }));
    yard.Release("D");
    yard.Run(1.5f);
    EXPECT_NEAR(yard.Place().y, -2, 0.03f);
    EXPECT_NEAR(yard.Feet().y, 0, 0.02f);
    EXPECT_TRUE(yard.AnswersControls());
}

TEST(Crate, IsDroppedWhenSheIsHit) {
    Yard yard;
    yard.Use();
    // Plays only the animation, without any damage, so entering that state is enough to make her
    // lose the crate.
    yard.Player()._animator->Play("TakeDamage");
    yard.Run(1);
    EXPECT_FALSE(yard.Crate().IsDragged());
    EXPECT_TRUE(yard.AnswersControls());
}

TEST(Crate, IsKickedTheWayOfTheMarkAfterAVaultIfNeedBe) {
    // `mark` is where the kick place lies and `way` the sign of the kick. She stands to the left
    // of the crate, so a kick to the left needs a vault over it first.
    const struct {
        const char *direction, *key, *state;
        float mark, way;
    } cases[] = {{"Right", "D", "KickCrate_Start", 3, 1}, {"Left", "A", "Jump_KickCrate_Start", -1, -1}};
    for (const auto [direction, key, state, mark, way] : cases) {
        const std::string with = R"("with": { "direction": ")" + std::string(direction) + "\" }";
        Yard yard(Course::Floor() + Course::Thing("KickPlace", mark, with));
        yard.Use();
        yard.Press(key);
        ASSERT_TRUE(yard.RunUntil([&] { return yard.State() == state; }));
        yard.Release(key);
        const float start = yard.Place().x;
        yard.Run(3.5f);
        // Multiplying by `way` makes the distance positive in both directions.
        EXPECT_NEAR((yard.Place().x - start) * way, 3.3f, 0.4f);
        // She ends 1.2 behind the crate's starting place: at `start` - 1.2 for a kick to the
        // right, and at `start` + 1.2, across the crate, for one to the left.
        EXPECT_NEAR(yard.Feet().x, start - 1.2f * way, 0.1f);
        EXPECT_NEAR(yard.Find("Player").Forward().x, way, 0.001f);
        EXPECT_FALSE(yard.Crate().canInteract);
        EXPECT_TRUE(yard.AnswersControls());
    }
}

// A crate treads a trap's plate where it is pushed and where a kick sends it. A kicked one is spent: it cannot be
// taken again.
TEST(Crate, TreadsALogsPlateWhenPushedOrKickedOntoIt) {
    const struct {
        bool kick;
        float plate;
    } cases[] = {{false, 3.2f}, {true, 6}};
    for (const auto [kick, plate] : cases) {
        // The plate sits 5.5 to the left of its log, so the log is moved right by as much to bring
        // the plate to `plate`. For 3.2 the log stands at 8.7.
        const std::string log = fmt::format(
            R"({{ "name": "Log", "template": "level/traps/SwingingLog", "position": [{}, 0, 0], "with": {{ "plate": -5.5 }} }},)",
            plate + 5.5f);
        Yard yard(Course::Floor() + (kick ? Course::Thing("KickPlace", 3) : "") + log);
        const TrapTrigger& tread = *Ref(yard.Find("Log").GetInChildren<TrapTrigger>());
        yard.Use();
        yard.Press("D");
        EXPECT_TRUE(yard.RunUntil([&] { return tread.WasTriggered(); }, 5))
            << "kicked " << kick << ", crate at " << yard.Place().x;
        yard.Release("D");
        if (!kick) continue;
        yard.Run(1);
        const Vec3 landed = yard.Place();
        yard.Use();
        // Another press must neither take the spent crate nor shift it.
        EXPECT_EQ(yard.Place(), landed);
        EXPECT_FALSE(yard.Crate().canInteract);
    }
}

TEST(Crate, KnockedIntoHerThrowsHerDownOnlyWhileItSlides) {
    Yard yard;
    // The first use takes the crate and the second lets it go, so it is free when it is knocked.
    yard.Use();
    yard.Use();
    yard.Hold("A", 0.2f);
    yard.Crate().Knockback(yard.Find("Floor"));
    EXPECT_TRUE(yard.RunUntil([&] { return yard.Player().IsKnockedDown(); }));
    yard.Run(3);
    // She walks back to the crate after it has come to rest, and touching it now must not throw
    // her down.
    yard.Hold("D", 1.5f);
    EXPECT_FALSE(yard.Player().IsKnockedDown());
}

// A tap on the crate brings the push action into it beside the crate itself, and the two must agree.
TEST(Crate, TappedFirstIsStillTakenAndLetGoByOnePressEach) {
    Yard yard;
    const Vec2 point = Camera::Main()->WorldToScreen(yard.Place() + kUp * 0.6f);
    for (const auto kind : {InputEvent::Kind::FingerDown, InputEvent::Kind::FingerUp}) {
        Input::Queue({kind, 0, point});
        yard.Frames();
    }
    // One round lets go at once and the other after two seconds of pushing. If the crate and the
    // action both answered the same press, their states would drift apart.
    for (const float pushed : {0.0f, 2.0f}) {
        yard.Use();
        EXPECT_TRUE(yard.Crate().IsDragged());
        EXPECT_TRUE(yard.Get<vPushAction>("Player")._isPushing);
        yard.Hold("D", pushed);
        yard.Use();
        EXPECT_FALSE(yard.Crate().IsDragged());
        EXPECT_FALSE(yard.Get<vPushAction>("Player")._isPushing);
    }
    EXPECT_TRUE(yard.AnswersControls());
}

}  // namespace
}  // namespace Velmora
