/*
 * Checks how the player's movement deals with ground, edges, walls and moving platforms. A test
 * lays a course out of blocks or an outline, works the keys and measures the position of her feet,
 * often frame by frame. RunSmoothly serves the tests of seams, slopes and stairs, where she must
 * keep both her footing and her speed in either direction.
 */
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameLoop.h"
#include "support/Course.h"

namespace Velmora {
namespace {

// Gives a ground object with a trailing comma, so it can be joined to other pieces of a course.
// The points are its cross-section in x and y.
std::string Outline(const std::string& points) {
    return R"({ "layer": "Ground", "Collider": { "shape": "Prism", "size": 6, "outline": [)" + points + "] } },";
}

/// Holds a key until she is past `x`, expecting her to stay on the ground and at full speed. Gives the largest rise or
/// drop of one frame.
float RunSmoothly(Course& course, const std::string& key, float x) {
    // Multiplying by `way` lets the same comparisons serve both directions.
    const float way = key == "D" ? 1 : -1;
    course.Press(key);
    // She needs this time to reach full speed before it is measured.
    course.Run(0.25f);
    float roughest = 0;
    // The check for failures ends the loop if she gets stuck short of `x`, which would otherwise
    // never be passed.
    while ((x - course.Feet().x) * way > 0 && !testing::Test::HasFailure()) {
        const Vec3 before = course.Feet();
        course.Frames();
        EXPECT_TRUE(course.Player().IsGrounded()) << before.x;
        EXPECT_NEAR((course.Feet().x - before.x) * way, course.Player()._gait.runningSpeed * Time::Delta(), 0.01f)
            << before.x;
        roughest = std::max(roughest, std::abs(course.Feet().y - before.y));
    }
    course.Release(key);
    // Lets her come to rest, as the next call may run the other way.
    course.Run(0.2f);
    return roughest;
}

TEST(Motor, AnswersInTheNextFrame) {
    Course course(Course::Floor());
    course.Press("D");
    course.Press("Space");
    course.Frames();
    EXPECT_GT(course.Feet().x, 0);
    EXPECT_GT(course.Feet().y, 0.1f);
}

// Levels are built to these figures.
TEST(Motor, JumpsAsHighAndAsFarAsPromised) {
    Course course(Course::Floor());
    course.Press("D");
    course.Run(0.5f);
    const float start = course.Feet().x;
    // The tap must already have taken her off the ground, or the wait below would end at once with
    // `top` still near 0.
    course.Tap("Space");
    float top = 0;
    ASSERT_TRUE(course.RunUntil([&] {
        top = std::max(top, course.Feet().y);
        return course.Player().IsGrounded();
    }));
    EXPECT_NEAR(top, 1.5f, 0.02f);
    EXPECT_NEAR(course.Feet().x - start, 3.5f, 0.1f);
}

TEST(Motor, ClimbsWhatIsLowEnough) {
    // On foot the limit lies between 0.34 and 0.45. With a jump, 1.6 is reached although the jump
    // itself rises only 1.5, so some stepping up must work in the air too.
    const struct {
        float height;
        bool jumps, climbs;
    } cases[] = {
        {0.1f, false, true}, {0.34f, false, true}, {0.45f, false, false}, {1.6f, true, true}, {1.9f, true, false}};
    for (const auto [height, jumps, climbs] : cases) {
        Course course(Course::Floor() + Course::Block({1, 0}, {30, height}));
        course.Press("D");
        course.Run(0.5f);
        if (jumps) course.Tap("Space");
        course.Run(1.2f);
        EXPECT_NEAR(course.Feet().y, climbs ? height : 0, 0.01f) << height;
        EXPECT_EQ(course.Feet().x > 1, climbs) << height;
    }
}

TEST(Motor, ForgivesAJumpJustAfterAnEdge) {
    for (const float lateness : {0.08f, 0.2f}) {
        Course course(Course::Block({-5, -1}, {2, 0}));
        course.Press("D");
        ASSERT_TRUE(course.RunUntil([&] { return !course.Player().IsGrounded(); }));
        course.Run(lateness);
        course.Tap("Space");
        // The ground ends at 2 with nothing beyond. A jump 0.08 s after leaving it still counts,
        // one after 0.2 s does not.
        EXPECT_EQ(course.Player().IsJumping(), lateness < 0.1f) << lateness;
    }
}

TEST(Motor, RemembersAJumpJustBeforeLandingButHasNoSecondOneInTheAir) {
    for (const float height : {0.7f, 1.45f}) {
        Course course(Course::Floor());
        course.Tap("Space");
        // Waits until she is on her way down and below `height`. A tap from under 0.7 is kept and
        // carried out on landing, while one from 1.45 comes too early and is forgotten.
        course.RunUntil([&] { return !course.Player().IsJumping() && course.Feet().y < height; });
        course.Tap("Space");
        EXPECT_FALSE(course.Player().IsJumping());
        EXPECT_EQ(course.RunUntil([&] { return course.Player().IsJumping(); }, 1), height < 1) << height;
    }
}

TEST(Motor, CrossesSeamsWithoutATremor) {
    std::string tiles;
    for (float x = -3; x < 14; x += 0.7f) tiles += Course::Block({x, -1}, {x + 0.7f, 0});
    // The outline overlaps the last tiles and has extra points at 16 and 18 on its flat top, so
    // joints within one shape are crossed as well.
    Course course(tiles + Outline("[14, -1], [13.5, 0], [16, 0], [18, 0], [25, 0], [25, -1]"));
    EXPECT_LT(RunSmoothly(course, "D", 22), 0.003f);
    EXPECT_LT(RunSmoothly(course, "A", 0), 0.003f);
}

TEST(Motor, KeepsToSlopesAndStairsBothWays) {
    std::string stairs;
    // Six steps, 0.25 high and 0.4 deep, the top one at 1.5. The limit of 0.2 a frame is less than
    // one step, so she may not snap up or down a whole one.
    for (float step = 1; step <= 6; ++step) stairs += Course::Block({20 + step * 0.4f, 0}, {30, step * 0.25f});
    Course course(Outline("[-5, -1], [-5, 0], [2, 0], [6, 1], [8, 3], [9, 3], [13, 0], [30, 0], [30, -1]") + stairs);
    EXPECT_LT(RunSmoothly(course, "D", 17), 0.1f);
    EXPECT_LT(RunSmoothly(course, "D", 25), 0.2f);
    EXPECT_NEAR(course.Feet().y, 1.5f, 0.01f);
    EXPECT_LT(RunSmoothly(course, "A", 0), 0.2f);
}

TEST(Motor, StandsStillOnASlopeAndCannotScaleACliff) {
    // The slope to (5, 3) rises 3 in 4, about 37°, and she can rest on it. The cliff beyond rises
    // 5 in 2, about 68°, and even repeated jumps must not carry her up it.
    Course course(Outline("[-5, -1], [-5, 0], [1, 0], [5, 3], [7, 8], [20, 8], [20, -1]"));
    course.Hold("D", 0.6f);
    course.Run(0.3f);
    const Vec3 resting = course.Feet();
    course.Run(1);
    EXPECT_LT(glm::distance(course.Feet(), resting), 0.002f);

    course.Press("D");
    for (int jump = 0; jump < 20; ++jump) course.Hold("Space", 0.2f), course.Run(0.1f);
    course.Run(1.5f);
    EXPECT_LT(course.Feet().y, 3.3f);
    EXPECT_TRUE(course.Player().IsGrounded());
}

TEST(Motor, RidesAPlatformOnceWhetherOrNotItIsItsChild) {
    for (const bool isChild : {false, true}) {
        Course course(Course::Block({-1, -0.3f}, {1, 0}, "Lift"));
        Object& lift = course.Find("Lift");
        if (isChild) course.Find("Player").SetParent(&lift);
        // The second step drops 0.09 a frame, and she has to stay on the lift instead of falling
        // after it.
        for (const Vec3 step : {Vec3(0.05f, 0.04f, 0), Vec3(-0.03f, -0.09f, 0)}) {
            for (int frame = 0; frame < 60; ++frame) {
                lift.SetPosition(lift.Position() + step);
                course.Frames();
                ASSERT_TRUE(course.Player().IsGrounded());
                // The lift is 0.3 thick, so its top is 0.15 above its position. As its child she
                // is already carried by it, and adding its motion once more would leave her ahead
                // of it.
                ASSERT_LT(glm::distance(course.Feet(), lift.Position() + kUp * 0.15f), 0.02f) << isChild;
            }
        }
    }
}

TEST(Motor, PassesThroughNothingHoweverFastOrLongTheFrame) {
    Course course(Course::Block({-5, -0.02f}, {9, 0}) + Course::Block({3, 0}, {3.02f, 50}));
    course.Find("Player").SetPosition({0, 40, 0});
    course.Player().AddImpulse(kRight * 3000.0f);
    course.Press("D");
    // Frames of 0.1 s are run directly, to make the distance covered in one of them far greater
    // than the 0.02 thickness of floor and wall.
    for (int frame = 0; frame < 40; ++frame) Global<FrameLoop>().RunFrame(0.1f, false);
    // She stops 0.3 short of the wall's face at 3.
    EXPECT_NEAR(course.Feet().x, 2.7f, 0.02f);
    EXPECT_NEAR(course.Feet().y, 0, 0.01f);
}

TEST(Motor, CrouchesUnderABeamAndStandsOnlyWhereThereIsRoom) {
    Course course(Course::Floor() + Course::Block({2, 1.2f}, {4, 3}));
    course.Hold("D", 1);
    EXPECT_LT(course.Feet().x, 2);
    course.Tap("S");
    course.Hold("D", 0.7f);
    // Under the beam, whose underside is at 1.2, neither standing up nor jumping may work. Once
    // she is out, the same key lets her stand.
    course.Tap("S");
    course.Tap("Space");
    EXPECT_TRUE(course.Player().IsCrouching());
    EXPECT_NEAR(course.Feet().y, 0, 0.01f);
    course.Hold("D", 1);
    course.Tap("S");
    EXPECT_FALSE(course.Player().IsCrouching());
}

}  // namespace
}  // namespace Velmora
