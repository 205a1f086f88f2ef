/*
 * Builds a small sea from blocks, asks it for paths, and sails an agent along one. Ground points
 * are flat, and their second coordinate is the z of a position in the world; height does not
 * count.
 */
#include <gtest/gtest.h>

#include "engine/navigation/BuildNavMesh.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Template.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

void AddBlock(NavGround& ground, Vec2 min, Vec2 max) {
    ground.obstacles.push_back({min, {min.x, max.y}, max});
    ground.obstacles.push_back({min, {max.x, min.y}, max});
}

/// An island in the middle, and a dam that cuts off the water east of x = 8.
NavMesh Sea() {
    NavGround ground{.area = {{-10, -10}, {12, 10}}, .clearance = 0.2f, .cell = 0.1f};
    AddBlock(ground, {-2, -2}, {2, 5});
    AddBlock(ground, {7, -10}, {8, 10});
    return NavMesh(BuildNavMesh(ground));
}

TEST(NavMesh, GoesTheShortWayRoundAndSaysWhenItCannot) {
    const NavMesh sea = Sea();
    const NavPath round = sea.FindPath({-5, 0, 0}, {5, 0, 0});
    EXPECT_EQ(round.status, PathStatus::Complete);
    // With the clearance, the way south turns at about (-2.2, -2.2) and (2.2, -2.2): 3.56 + 4.4 +
    // 3.56 = 11.5. The way north would be about 16.2.
    EXPECT_NEAR(round.Length(), 11.6f, 0.3f);
    EXPECT_EQ(sea.FindPath({-5, 0, 0}, {10, 0, 0}).status, PathStatus::Partial);
    EXPECT_EQ(sea.FindPath({-5, 0, 0}, {0, 0, 1}).status, PathStatus::Invalid);
    // This point is on the island too, but just 0.2 from its edge, so the path may end in the
    // water nearby.
    EXPECT_EQ(sea.FindPath({-5, 0, 0}, {-1.8f, 0, 1}).status, PathStatus::Complete);
}

TEST(NavAgent, SailsItsPathAndCanBeHalted) {
    // The agent keeps a pointer to the mesh, so the mesh is declared before the game and outlives
    // it.
    const NavMesh sea = Sea();
    TestGame game;
    NavAgent& agent = NewObject("Ship").Add<NavAgent>();
    agent.mesh = &sea;
    agent.speed = 2;
    agent.Owner().SetPosition({-5, 3, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    const float length = agent.RemainingDistance();
    game.Run(2);
    EXPECT_NEAR(glm::length(agent.Velocity()), 2, 0.1f);
    agent.isStopped = true;
    game.Run(2);
    // Two seconds at full speed would cover 4; getting under way costs the rest. The reading comes
    // after two halted seconds, so a ship that drifted on would fail here.
    EXPECT_NEAR(length - agent.RemainingDistance(), 3.77f, 0.05f);
    agent.isStopped = false;
    game.Run(5);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_LT(glm::distance(agent.Owner().Position(), {5, 3, 0}), 1e-3f);
}

}  // namespace
}  // namespace Velmora
