/*
 * Checks how virtual cameras place the main camera: along a track, by blending between shots and
 * by following the hero. The fixture opens a scene with a main camera, a hero and the objects of
 * the test, and later frames let the driver move the camera.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraDriver.h"
#include "engine/camera/VirtualCamera.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

struct CameraTest : testing::Test {
    void Open(const std::string& objects) {
        game.Open(R"({"name": "Main", "Camera": {}, "CameraDriver": {"blendSeconds": 1}},
                     {"name": "Hero", "position": [3, 1, 9]},)" +
                  objects);
        // One frame has to pass before the camera stands where its shot puts it.
        game.Frames();
    }
    Vec3 CameraAt() { return game.Find("Main").Position(); }
    Vec2 HeroOnScreen() { return Camera::Main()->WorldToScreen(game.Find("Hero").Position()); }

    TestGame game;
};

TEST_F(CameraTest, ADollyGlidesAlongItsTrackAndKeepsItsAimFramed) {
    Open(R"({"name": "Track", "DollyTrack": {"points": [[0, 5, 0], [10, 5, 0], [10, 5, 10]]}},
            {"name": "Shot", "VirtualCamera": {"track": "Track", "damping": 1, "lookAt": "Hero", "screenPosition": [0.25, 0.6]}})");
    EXPECT_EQ(CameraAt(), Vec3(0, 5, 0));
    game.Get<VirtualCamera>("Shot").pathPosition = 2;
    game.Frames(9);
    // A straight line between the two ends would pass through (5, 5, 5), so damping has to act
    // along the track.
    EXPECT_LT(glm::distance(CameraAt(), {10, 5, 0}), 0.5f) << "halfway, it is at the corner and not across it";
    game.Run(2);
    EXPECT_LT(glm::distance(CameraAt(), {10, 5, 10}), 0.01f);
    // A quarter and 0.6 of a 1280 by 720 screen.
    EXPECT_LT(glm::distance(HeroOnScreen(), {320, 432}), 0.5f);
    EXPECT_NEAR(game.Find("Main").Right().y, 0, 1e-4f);
}

TEST_F(CameraTest, TheHighestPriorityTakesOverByABlendAndFollowsBeyondItsDeadZone) {
    Open(R"({"name": "Still", "position": [-7, 1, -1], "VirtualCamera": {}},
            {"name": "Side", "VirtualCamera": {"priority": 5, "follow": "Hero", "distance": 10, "deadZone": 1}})");
    game.Get<VirtualCamera>("Side").priority = 11;
    game.Run(0.5f);
    // Half of the 1 s blend from -7 to the hero's 3.
    EXPECT_NEAR(CameraAt().x, -2, 0.1f);
    game.Run(0.6f);
    // At 3.9 the hero is within 1 of the camera and it stays. At 6 it follows until it is 1
    // behind, at 5.
    for (const auto [heroX, cameraX] : {std::pair(3.9f, 3.0f), {6.0f, 5.0f}}) {
        game.Find("Hero").SetPosition({heroX, 1, 9});
        game.Frames();
        EXPECT_LT(glm::distance(CameraAt(), {cameraX, 1, -1}), 1e-3f);
    }
    const Ray ray = Camera::Main()->ScreenToRay(HeroOnScreen());
    // The cross product vanishes only if the ray through the hero's pixel also passes through the
    // hero.
    EXPECT_LT(glm::length(glm::cross(ray.direction, game.Find("Hero").Position() - ray.origin)), 1e-3f);
}

}  // namespace
}  // namespace Velmora
