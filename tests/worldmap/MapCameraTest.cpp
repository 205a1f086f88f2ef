/*
 * Drives the world map's camera with simulated fingers and checks where the view ends up. Gestures
 * are built from single touch events with a frame after each, so the camera sees them as it would
 * see real ones. The tests cover panning and zooming within the chart, following the ship at sea,
 * and the market menu holding the chart still while it is open.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Pointer.h"
#include "ship/market/MarketUI.h"
#include "ship/rules/ports/SO_Port.h"
#include "support/Voyager.h"
#include "worldmap/camera/CameraFollowWorldMap.h"
#include "worldmap/ports/WorldMapPortUI.h"
#include "worldmap/sailing/WorldMapPortsManager.h"

namespace Velmora {
namespace {

/// Fingers on the open sea south of the home waters, clear of every marker.
class MapCamera : public testing::Test, public Voyager {
protected:
    MapCamera() { Voyager::Run(0.2f); }

    // Each event gets a frame of its own, so a gesture is spread over time and not handled all at
    // once.
    void Send(InputEvent::Kind kind, Vec2 point, int finger = 0) {
        Input::Queue({kind, finger, point});
        Frames();
    }
    void Drag(Vec2 from, Vec2 to) {
        Send(InputEvent::Kind::FingerDown, from);
        for (int step = 1; step <= 10; ++step) Send(InputEvent::Kind::FingerMove, glm::mix(from, to, step / 10.0f));
        Send(InputEvent::Kind::FingerUp, to);
    }
    // The argument is the change in the gap between the fingers, which start 200 apart. Pinch(400)
    // moves each finger 20 pixels a step and ends 600 apart; Pinch(-150) ends 50 apart. Below -200
    // the fingers would cross.
    void Pinch(float pixels) {
        const Vec2 centre{640, 120}, half{pixels / 20, 0};
        Send(InputEvent::Kind::FingerDown, centre - Vec2(100, 0), 0);
        Send(InputEvent::Kind::FingerDown, centre + Vec2(100, 0), 1);
        for (int step = 1; step <= 10; ++step) {
            Send(InputEvent::Kind::FingerMove, centre - Vec2(100, 0) - half * float(step), 0);
            Send(InputEvent::Kind::FingerMove, centre + Vec2(100, 0) + half * float(step), 1);
        }
        Send(InputEvent::Kind::FingerUp, centre, 0);
        Send(InputEvent::Kind::FingerUp, centre, 1);
    }
    Vec3 At() const { return view.Owner().Position(); }
    float Size() const { return view.lens.orthographicSize; }
    /// How far the view's edges lie inside the chart, in world units; negative when they show what lies beyond it.
    float Margin() const {
        // The orthographic size is half the view's height, and the aspect ratio turns it into half
        // the width. On a 16:9 screen at size 8 that is about 14.2, so at x = 5 the side margin is
        // 21 - 14.2 - 5 = 1.8.
        const float halfWidth = Size() * Screen::Size().x / Screen::Size().y;
        return std::min({21 - halfWidth - std::abs(At().x), 14 - Size() - std::abs(At().z)});
    }

    Camera& view = *Camera::Main();
};

TEST_F(MapCamera, PansAndZoomsWithTheFingersInsideTheChart) {
    const Vec3 start = At();
    ASSERT_GE(Margin(), -0.01f);
    Drag({900, 120}, {500, 120});
    EXPECT_GT(At().x, start.x + 1) << "the chart follows the finger to the left";
    EXPECT_GE(Margin(), -0.01f);

    Pinch(400);
    EXPECT_LT(Size(), 7.5f);
    EXPECT_GE(Size(), 4);
    // Far more pinches than needed, to show that zooming out stops at 8.
    for (int i = 0; i < 20; ++i) Pinch(-150);
    EXPECT_FLOAT_EQ(Size(), 8);
    for (int i = 0; i < 5; ++i) Drag({1200, 120}, {100, 600});
    EXPECT_GE(Margin(), -0.01f) << "the view stays on the chart";

    Send(InputEvent::Kind::FingerDown, {640, 120});
    Send(InputEvent::Kind::FingerUp, {640, 120});
    Send(InputEvent::Kind::FingerDown, {640, 120});
    Send(InputEvent::Kind::FingerUp, {640, 120});
    Frames(2);
    const Vec3 ship = Sailing().GetCurrentPortPosition();
    const float halfWidth = Size() * Screen::Size().x / Screen::Size().y;
    // The view centres on the ship unless that would show what lies beyond the chart's left edge;
    // at a half width of 14.2 its centre stops at -6.8.
    EXPECT_NEAR(At().x, std::max(ship.x, halfWidth - 21), 0.01f) << "a double tap finds the ship again";
    EXPECT_NEAR(At().z, ship.z, 0.01f);
}

TEST_F(MapCamera, FollowsTheShipAndIgnoresTheFingersAtSea) {
    SetSail(PortNames::Porto_Luff);
    Voyager::Run(2);
    const Vec3 ship = Sailing().GetCurrentPortPosition(), before = At();
    EXPECT_NEAR(At().z, ship.z, 0.01f);
    Drag({900, 120}, {300, 500});
    // The ship's position is read again because it sails on during the drag's twelve frames. The
    // drag also runs up the screen, so a camera that obeyed it would drift in z.
    EXPECT_NEAR(At().z, Sailing().GetCurrentPortPosition().z, 0.01f);
    EXPECT_GT(At().z, before.z) << "the ship sails north, and the view with it";
}

TEST_F(MapCamera, TheDockedPortsMarketHoldsTheChartUntilItIsLeft) {
    WorldMapPortUI& port =
        *FindComponent<WorldMapPortsManager>()->GetWorldMapPortUIBasedOnCity(ship.currentPort->_portMapData.ID());
    port.ActivateSubmenu();
    port.MarketButtonAction();
    Voyager::Run(0.5f);
    MarketUI& market = Get<MarketUI>("MarketMenu");
    ASSERT_TRUE(market.Owner().IsActiveInScene());
    EXPECT_TRUE(IsOverInterface({300, 600})) << "the shade keeps the markers beside the parchment from answering";

    const Vec3 start = At();
    // The same drag is repeated after the market closes, so the open menu is the one difference
    // between the two results.
    Drag({500, 600}, {100, 600});
    EXPECT_NEAR(At().x, start.x, 0.01f);

    market.BackButtonAction();
    Frames(2);
    EXPECT_FALSE(market.Owner().IsActiveInScene());
    EXPECT_FALSE(IsOverInterface({300, 600}));
    Drag({500, 600}, {100, 600});
    EXPECT_GT(At().x, start.x + 1) << "leaving the market gives the chart back to the finger";
}

}  // namespace
}  // namespace Velmora
