/*
 * Drops, pushes, casts and taps against a common floor, in scenes given as JSON. PhysicsTest
 * registers Feeler with the game so that a scene can name it, and Feeler writes the contacts it
 * hears into one string, which checks their order as well as their number. Positions are compared
 * with a tolerance, since they come out of simulated steps.
 */
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Input.h"
#include "engine/scene/Wiring.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

struct Feeler final : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { notes += "in:" + other.Owner().Name() + " "; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { notes += "out:" + other.Owner().Name() + " "; }
    void OnCollisionEnter(const Collision& hit) override {
        // A normal that points up means that the thing hit lies underneath.
        notes += fmt::format("hit:{}{} ", hit.other.Owner().Name(), hit.normal.y > 0.99f ? "-below" : "");
    }

    std::string notes;
    int stays = 0;
};

struct PhysicsTest : testing::Test {
    void Open(const std::string& objects) {
        // The floor's top is at height 0, and it reaches from -100 to 100 along x. The comma is
        // always added, so objects must hold at least one object.
        game.Open(R"({"name": "Floor", "position": [0, -0.5, 0], "Collider": {"size": [200, 1, 10]}},)" + objects);
    }

    TestGame game{{}, [](Types& types) { types.Add<Feeler>(); }};
};

TEST_F(PhysicsTest, ACrateFallsThroughATriggerAndRestsOnTheFloor) {
    Open(R"({"name": "Ring", "position": [0, 3, 0], "Collider": {"isTrigger": true}, "Feeler": {}},
            {"name": "Crate", "position": [0, 5, 0], "Body": {}, "Feeler": {},
             "children": [{"name": "Shell", "Collider": {"centre": [0, 0.5, 0]}}]})");
    game.Run(3);
    EXPECT_NEAR(game.Find("Crate").Position().y, 0, 0.02f);
    EXPECT_TRUE(game.Get<Feeler>("Crate").notes.starts_with("in:Ring out:Ring hit:Floor-below "));
    // The ring hears of Shell, which owns the collider, while the contacts of that collider are
    // told to the Feeler beside the body, on Crate.
    EXPECT_EQ(game.Get<Feeler>("Ring").notes, "in:Shell out:Shell ");
    // The crate overlaps the ring while its height falls from 3.5 to 1.5, about 0.29 seconds, so
    // 15 calls mean one every 0.02 seconds or so.
    EXPECT_NEAR(game.Get<Feeler>("Ring").stays, 15, 2);

    game.Find("Crate").SetPosition({20, 0, 0});
    // The crate has come to rest by now; it must notice that its support is gone and fall about
    // 4.9 in the next second.
    game.Find("Floor").Destroy();
    game.Run(1);
    EXPECT_NEAR(game.Find("Crate").Position().x, 20, 0.01f);
    EXPECT_NEAR(game.Find("Crate").Position().y, -4.8f, 0.3f);
}

TEST_F(PhysicsTest, ForcesFrozenAxesAndLayersApartAreHonoured) {
    Open(R"({"name": "Ghost", "layer": "IgnorePlayer", "position": [2, 2, 0], "Collider": {}},
            {"name": "Ball", "layer": "Player", "position": [0, 2, 0], "Collider": {"shape": "Sphere"}, "Feeler": {},
             "Body": {"mass": 2, "frozenPosition": "yz"}})");
    Body& ball = game.Get<Body>("Ball");
    ball.AddImpulse({4, 0, 4});
    // The impulse gives 4 / 2 = 2 along x. The force lasts for a single step and adds 100 / 2 *
    // 0.02 = 1, hence 3, and 6 units in two seconds. The frozen axes swallow gravity and the
    // impulse along z, and Ghost stands right in the way without being felt.
    ball.AddForce({100, 0, 0});
    game.Run(2);
    EXPECT_LT(glm::distance(ball.velocity, {3, 0, 0}), 1e-3f);
    EXPECT_LT(glm::distance(ball.Owner().Position(), {6, 2, 0}), 0.15f);
    EXPECT_EQ(game.Get<Feeler>("Ball").notes, "");
}

TEST_F(PhysicsTest, AKinematicBodyPushesAndIsNoticed) {
    Open(R"({"name": "Ram", "position": [0, 1, 0], "Collider": {"size": [1, 1.9, 1]}, "Body": {"isKinematic": true}},
            {"name": "Crate", "position": [2, 0.5, 0], "Collider": {}, "Body": {"frozenRotation": "xyz"}},
            {"name": "Plate", "position": [3, 1.8, 0], "Collider": {"isTrigger": true}, "Feeler": {}})");
    for (int frame = 1; frame <= 180; ++frame) {
        // The ram moves one unit a second and ends at x = 3. Two half widths of 0.5 put the crate
        // at 4, where it passes below the plate, so Ram is all that the plate notes.
        game.Find("Ram").SetPosition({frame / 60.0f, 1, 0});
        game.Frames();
    }
    EXPECT_NEAR(game.Find("Crate").Position().x, 4, 0.15f);
    game.Get<Collider>("Plate").SetEnabled(false);
    game.Frames(2);
    game.Get<Collider>("Plate").SetEnabled(true);
    game.Frames(2);
    // Switching the trigger off while the ram is inside counts as leaving, and switching it on
    // again as a new entry.
    EXPECT_EQ(game.Get<Feeler>("Plate").notes, "in:Ram out:Ram in:Ram ");
}

TEST_F(PhysicsTest, CastsAndOverlapsMeasureEveryShape) {
    Open(R"({"name": "Pit", "position": [80, 0, 0],
             "Collider": {"shape": "Prism", "outline": [[0, 0], [0, 3], [3, 1], [5, 1], [5, 3], [6, 3], [6, 0]]}},
            {"name": "Mist", "layer": "Fog", "position": [0, 2, 0], "scale": 2, "Collider": {"shape": "Sphere", "isTrigger": true}})");
    // The mist is a sphere of radius 1 round height 2, so its top is at 3. A cast that starts
    // inside it passes on to the floor. The pit has a slope on its left, a bottom at height 1 from
    // x = 83 to 85 and a wall of height 3 on its right: the small sphere reaches the bottom, but
    // the wide box is caught by the wall after 1.
    const struct {
        Volume volume;
        QueryFilter filter;
        std::string name;
        float distance;
    } cases[] = {
        {SphereVolume{{0, 5, 0}}, {}, "Mist", 2},
        {SphereVolume{{0, 5, 0}}, {.triggers = false}, "Floor", 5},
        {SphereVolume{{0, 5, 0}}, {.layers = LayerMask::Of(0)}, "Floor", 5},
        {SphereVolume{{0, 2, 0}}, {}, "Floor", 2},
        {SphereVolume{{84, 5, 0}, 0.5f}, {}, "Pit", 3.5f},
        {SphereVolume{{81.5f, 5, 0}}, {}, "Pit", 3},
        {BoxVolume{{84, 5, 0}, {1.5f, 1, 1}}, {}, "Pit", 1},
        {CapsuleVolume{{-90, 3, 0}, {-90, 4, 0}, 0.3f}, {}, "Floor", 2.7f},
    };
    for (const auto& [volume, filter, name, distance] : cases) {
        const auto hit = Physics::Cast(volume, -kUp, 10, filter);
        ASSERT_TRUE(hit) << name << distance;
        EXPECT_EQ(hit->collider->Owner().Name(), name);
        EXPECT_NEAR(hit->distance, distance, 0.005f);
    }
    EXPECT_FALSE(Physics::Linecast({0, 9, 0}, {0, 3.1f, 0}));
    // The sphere glides 0.01 above the floor, and such a near miss must not count as a hit.
    EXPECT_FALSE(Physics::Cast(SphereVolume{{-50, 0.51f, 0}, 0.5f}, kRight, 40));
    EXPECT_EQ(Physics::RaycastAll({{0, 5, 0}, -kUp}).size(), 2);

    const auto overlaps = Physics::Overlap(SphereVolume{{-90, 0.3f, 0}, 0.5f});
    ASSERT_EQ(overlaps.size(), 1);
    // The sphere's lowest point is at 0.3 - 0.5 = -0.2, so normal times distance is the shift that
    // lifts it clear.
    EXPECT_LT(glm::distance(overlaps[0].normal * overlaps[0].distance, {0, 0.2f, 0}), 1e-3f);
}

TEST_F(PhysicsTest, ATapReachesAnObjectButADragDoesNot) {
    Open(R"({"position": [0, 2, -10], "Camera": {}},
            {"name": "Bell", "position": [0, 2, 0], "TapTarget": {"onTap": "Bell.Destroy"}, "children": [{"Collider": {"size": 4}}]})");
    // The drag of 60 comes first and must leave the bell alone, as the second round checks at its
    // start; the move of 5 then still counts as a tap. The collider belongs to a child, the
    // TapTarget to its parent.
    for (const float liftedAt : {700.0f, 645.0f}) {
        EXPECT_TRUE(FindNamed("Bell"));
        Input::Queue({.kind = InputEvent::Kind::FingerDown, .position = {640, 360}});
        Input::Queue({.kind = InputEvent::Kind::FingerUp, .position = {liftedAt, 360}});
        game.Frames(3);
    }
    EXPECT_FALSE(FindNamed("Bell"));
}

}  // namespace
}  // namespace Velmora
