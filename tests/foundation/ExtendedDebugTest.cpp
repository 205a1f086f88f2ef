#include <gtest/gtest.h>

#include "foundation/developer/ExtendedDebug.h"

namespace Velmora {
namespace {

using namespace ExtendedDebug;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(ExtendedDebug, BoxCornersMirrorTheFrontAndTurnAboutTheOrigin) {
    const Box box({10, 0, 0}, {1, 2, 3});
    const std::array<Vec3, 8> corners = box.Corners();
    // Front top left, top right, bottom right, bottom left; the back in the same order.
    const std::array<Vec3, 8> expected = {Vec3{9, 2, -3}, {11, 2, -3}, {11, -2, -3}, {9, -2, -3},
                                          Vec3{9, 2, 3},  {11, 2, 3},  {11, -2, 3},  {9, -2, 3}};
    for (size_t i = 0; i < 8; ++i) ExpectNear(corners[i], expected[i]);

    // A quarter turn about up takes the front's top left, (-1, 2, -3), to (-3, 2, 1).
    const Box turned({0, 0, 0}, {1, 2, 3}, AngleAxis(90, kUp));
    ExpectNear(turned.localFrontTopLeft, AngleAxis(90, kUp) * Vec3(-1, 2, -3));
    ExpectNear(turned.Corners()[6], -turned.localFrontTopLeft);
}

TEST(ExtendedDebug, ACastWithNoDirectionStaysWhereItStarted) {
    ExpectNear(CastCenterOnCollision({1, 2, 3}, Vec3(0), 5), {1, 2, 3});
    ExpectNear(CastCenterOnCollision({1, 2, 3}, {0, 0, 4}, 5), {1, 2, 8});
    ExpectNear(RotatePointAroundPivot({2, 0, 0}, {1, 0, 0}, AngleAxis(180, kUp)), {0, 0, 0});
}

}  // namespace
}  // namespace Velmora
