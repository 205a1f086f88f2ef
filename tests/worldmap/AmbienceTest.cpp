/*
 * Checks the moving scenery of the world map: other ships, clouds and waves. Each test starts a
 * fresh Voyager game and compares what the scene or the traffic data holds before and after some
 * event. Ships are borrowed from a pool and handed back, while routes and clouds have to survive
 * the map being closed and reopened.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SpriteView.h"
#include "support/Voyager.h"
#include "worldmap/ambience/CloudsManager.h"
#include "worldmap/ambience/WorldMapAIShip.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/rules/WorldMapShipAIData.h"

namespace Velmora {
namespace {

TEST(OtherShips, PlyBetweenOpenPortsAndSailOnWhenTheMapReopens) {
    Voyager game;
    // A reference to the asset's own list, so it shows routes as they come and go.
    const auto& routes = Assets::Load<WorldMapShipAIData>("worldmap/Traffic")._aiShips;
    // Shared pointers keep finished routes alive, so a new route cannot reuse an old address and
    // go uncounted.
    std::set<std::shared_ptr<AiShipRoute>> seen;
    for (int second = 0; second < 120; ++second) {
        game.Run(1);
        seen.insert(routes.begin(), routes.end());
    }
    // More routes than ships, counting the hidden ones, means that at least one ship has sailed
    // twice.
    EXPECT_GT(seen.size(), FindComponents<WorldMapAIShip>(Hidden::Include).size()) << "ships return to the pool";
    for (const auto& route : seen) {
        EXPECT_NE(route->_departurePort, route->_destinationPort);
        EXPECT_TRUE(SO_Fog::Instance().IsPortInUnlockedArea(route->_departurePort));
        EXPECT_TRUE(SO_Fog::Instance().IsPortInUnlockedArea(route->_destinationPort));
    }

    ASSERT_FALSE(routes.empty());
    const auto route = routes.back();
    const Vec3 left = route->_currentPosition;
    game.OpenScene("World Map");
    game.Run(0.5f);
    // Half a second of sailing must cover between 0.05 and 0.45 units: zero would mean a halted
    // ship, and a larger gap a route that began again elsewhere.
    EXPECT_NEAR(glm::distance(route->_currentPosition, left), 0.25f, 0.2f);
}

TEST(OtherShips, WaitForAShipToComeBackWhenThePoolIsEmpty) {
    Voyager game;
    const auto& routes = Assets::Load<WorldMapShipAIData>("worldmap/Traffic")._aiShips;
    WorldMapAIShipPool& pool = *FindComponent<WorldMapAIShipPool>();
    // Empties the pool; PullShip returns null once no ship is left.
    while (pool.PullShip()) {
    }
    const size_t sailing = routes.size();
    game.Run(30);
    EXPECT_EQ(routes.size(), sailing) << "no route is made without a ship to sail it";
}

TEST(OtherShips, AreLentOnceEachHoweverOftenTheyComeBack) {
    Voyager game;
    WorldMapAIShipPool& pool = *FindComponent<WorldMapAIShipPool>();
    std::vector<WorldMapAIShip*> lent;
    while (WorldMapAIShip* ship = pool.PullShip()) lent.push_back(ship);
    ASSERT_FALSE(lent.empty());
    pool.PushShip(*lent.front());
    pool.PushShip(*lent.front());
    EXPECT_EQ(pool.PullShip(), lent.front());
    EXPECT_EQ(pool.PullShip(), nullptr) << "a ship that came back twice is still one ship";
}

TEST(Clouds, AreReplacedAsTheyLeaveAndWaitWhileTheMapIsClosed) {
    Voyager game;
    game.Run(10);
    const size_t count = FindComponents<CloudController>().size();
    ASSERT_GT(count, 0u);
    const Ref<CloudController> leaver = FindComponent<CloudController>();
    // One unit past the bound gets the cloud removed, after which the Ref tests false.
    leaver->Owner().SetPosition({CloudController::kXBound + 1, 4, 0});
    game.Frames(2);
    EXPECT_FALSE(leaver);
    game.Run(2);
    EXPECT_EQ(FindComponents<CloudController>().size(), count);

    const Ref<CloudController> cloud = FindComponent<CloudController>();
    Global<Stage>().LoadOverlay("dev/Crowd");
    game.Frames(10);
    EXPECT_TRUE(cloud->IsLive()) << "an overlay does not close the map";

    game.OpenScene("dev/Crowd");
    // Read after the map has closed, so the cloud must outlive its scene while a plain search no
    // longer finds it.
    const Vec3 place = cloud->Owner().Position();
    game.Run(5);
    EXPECT_TRUE(FindComponents<CloudController>().empty());
    game.OpenScene("World Map");
    EXPECT_TRUE(cloud->IsLive());
    // Five seconds have passed in the other scene, yet the cloud must not have drifted.
    EXPECT_LT(glm::distance(cloud->Owner().Position(), place), 0.1f);
    EXPECT_EQ(FindComponents<CloudsManager>().size(), 1u);
}

TEST(Waves, FollowTheShipFromPortToPort) {
    Voyager game;
    const auto wavesAt = [&](const std::string& port) {
        return game.Find("Waves/" + port).GetAllInChildren<SpriteView>().size();
    };
    EXPECT_GT(wavesAt("Central_Meridian"), 0u);
    EXPECT_EQ(wavesAt("Wide_Berth"), 0u);
    game.SetSail(PortNames::Wide_Berth);
    game.AwaitArrival();
    EXPECT_EQ(wavesAt("Central_Meridian"), 0u);
    EXPECT_GT(wavesAt("Wide_Berth"), 0u);
}

}  // namespace
}  // namespace Velmora
