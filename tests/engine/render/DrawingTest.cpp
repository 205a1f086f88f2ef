#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelView.h"
#include "engine/render/Renderer.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

constexpr auto kFromFront = R"({ "position": [0, 0.5, -10], "Camera": {} })";
constexpr auto kFromAbove = R"({ "position": [0, 30, 0], "rotation": [90, 0, 0],
                                 "Camera": { "orthographic": true, "lens": { "orthographicSize": 10 } } })";

class Drawing : public testing::Test {
protected:
    void Show(std::string_view camera, std::string_view objects) { game.Open(fmt::format("{}, {}", camera, objects)); }

    /// Draws a frame and gives the colour at a point of the world.
    static glm::ivec3 ColorAt(Vec3 point) {
        const Bitmap picture = Renderer::CaptureFrame();
        const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
        const std::uint8_t* const color = picture.At(pixel.x, picture.height - 1 - pixel.y);
        return {color[0], color[1], color[2]};
    }
    static bool IsEmptyAt(Vec3 point) { return ColorAt(point) == glm::ivec3(0); }

    static FrameCost Cost() {
        Renderer::CaptureFrame();
        return Renderer::LastFrame();
    }

    TestGame game{{}, {}, {.width = 320, .height = 180}};
};

TEST_F(Drawing, StillModelsShareOneCallAndAreCulledOneByOne) {
    Renderer::SetQuality(1);
    Show(kFromFront, R"({ "model": "props/Crate", "repeat": 8, "step": [0, 0, 2] })");
    const FrameCost row = Cost();
    // The farthest quarter of the view is drawn after the sea and sky, the rest before them.
    EXPECT_LE(row.drawCalls, 2);
    EXPECT_GT(row.triangles, 0);

    Show(kFromFront, R"({ "model": "props/Crate", "repeat": 8, "step": [0, 0, 2] },
                        { "model": "props/Crate", "repeat": 50, "position": [40, 0, 0], "step": [2, 0, 0] })");
    EXPECT_EQ(Cost().triangles, row.triangles);
}

size_t TrianglesOf(const Model& model) {
    size_t count = 0;
    for (const MeshData& mesh : model.Sided()) count += mesh.indices.size() / 3;
    return count;
}

TEST_F(Drawing, OnlyTheSwayingFacesThatLookWellAwayAreLeftOut) {
    // Its fronds have two sides and sway. A lone palm is drawn by itself, a row of them merged.
    Renderer::SetQuality(1);
    Show(kFromFront, R"({ "name": "Palm", "model": "nature/Palm", "position": [0, -3, 0] })");
    const size_t all = TrianglesOf(*game.Get<ModelView>("Palm").model), alone = Cost().triangles;
    EXPECT_LT(alone, all * 3 / 4);
    EXPECT_GT(alone, all / 2);
    for (const auto camera : {kFromFront, R"({ "position": [0, 0.5, 34], "rotation": [0, 180, 0], "Camera": {} })"}) {
        Show(camera, R"({ "model": "nature/Palm", "repeat": 8, "position": [0, -3, 0], "step": [0, 0, 3] })");
        const size_t drawn = Cost().triangles;
        EXPECT_LT(drawn, all * 8 * 3 / 4);
        EXPECT_GT(drawn, all * 8 / 2);
        EXPECT_FALSE(IsEmptyAt({0, 3, 0}));
    }
}

TEST_F(Drawing, AModelByItselfSendsOnlyTheFacesTowardTheEye) {
    const auto front = kFromFront, behind = R"({ "position": [0, 0.5, 10], "rotation": [0, 180, 0], "Camera": {} })";
    // Turned, mirrored, and seen from either side, it keeps its front faces and none of its back ones.
    Renderer::SetQuality(1);
    for (const auto camera : {front, behind}) {
        for (const auto scale : {"[1, 1, 1]", "[-1.5, 1, 1]"}) {
            Show(camera,
                 fmt::format(R"({{ "name": "Crate", "model": "props/Crate", "rotation": 30, "scale": {} }})", scale));
            const size_t all = TrianglesOf(*game.Get<ModelView>("Crate").model), drawn = Cost().triangles;
            EXPECT_LT(drawn, all * 2 / 3) << camera << scale;
            EXPECT_GT(drawn, all / 4) << camera << scale;
            EXPECT_FALSE(IsEmptyAt({0, 0.5f, 0})) << camera << scale;
        }
    }
    // Out of the view, it sends nothing at all.
    Show(front, R"({ "model": "props/Crate", "position": [0, 0, -30] })");
    EXPECT_EQ(Cost().triangles, 0);
}

TEST_F(Drawing, AMergedModelCanStillBeMovedHiddenAndPainted) {
    Show(
        kFromFront,
        R"({ "name": "Crate${index}", "model": "props/Crate", "repeat": 8, "position": [-4, 0, 0], "step": [2, 0, 0] })");
    const glm::ivec3 wood = ColorAt({0, 0.5f, 0});
    ASSERT_GT(wood.r, 0);

    game.Find("Crate0").SetPosition({-4, 2, 0});
    game.Find("Crate1").SetActive(false);
    game.Get<ModelView>("Crate2").SetColor("_BaseColor", {0, 1, 0});
    EXPECT_TRUE(IsEmptyAt({-4, 0.5f, 0}));
    EXPECT_FALSE(IsEmptyAt({-4, 2.5f, 0}));
    EXPECT_TRUE(IsEmptyAt({-2, 0.5f, 0}));
    EXPECT_LT(ColorAt({0, 0.5f, 0}).r, wood.r / 3);
    EXPECT_GT(ColorAt({2, 0.5f, 0}).r, wood.r / 3) << "the paint is not shared";

    game.Get<ModelView>("Crate2").SetColor("_BaseColor", kWhite);
    game.Get<ModelView>("Crate2").SetFloat("useGlow", 1);
    EXPECT_GT(ColorAt({0, 0.5f, 0}).r, wood.r);
    EXPECT_THROW(game.Get<ModelView>("Crate2").SetFloat("useGloom", 1), Error);
}

TEST_F(Drawing, ALampLightsWhatItReachesAndNothingElse) {
    // Each model, merged or by itself, is lit only by the lamps that reach it; the others are left out of its shader.
    constexpr auto kRow = R"({ "model": "props/Crate", "repeat": 8, "position": [-4, 0, 0], "step": [2, 0, 0] })";
    constexpr auto kLamps =
        R"({ "PointLight": { "range": 2.5, "intensity": 2 }, "at": [[0, 0.5, -1.5], [4, 0.5, -1.5]] })";
    const auto alone = R"({ "model": "props/Crate", "at": [[-4, 0, 0], [0, 0, 0], [4, 0, 0]] })";
    for (const auto crates : {kRow, alone}) {
        const std::array<Vec3, 3> points{{{-4, 0.5f, 0}, {0, 0.5f, 0}, {4, 0.5f, 0}}};
        Show(kFromFront, crates);
        std::array<glm::ivec3, 3> unlit;
        for (size_t i = 0; i < 3; ++i) unlit[i] = ColorAt(points[i]);
        Show(kFromFront, fmt::format("{}, {}", crates, kLamps));
        EXPECT_EQ(ColorAt(points[0]), unlit[0]) << crates;
        EXPECT_GT(ColorAt(points[1]).r, unlit[1].r + 20) << crates;
        EXPECT_GT(ColorAt(points[2]).r, unlit[2].r + 20) << crates;
        // With three lamps on it, the middle one needs the shader that takes more than two.
        const int byOne = ColorAt(points[1]).r;
        Show(kFromFront, fmt::format(R"({}, {}, {{ "PointLight": {{ "range": 2.5, "intensity": 2 }},
                                                   "at": [[-0.5, 0.5, -1.5], [0.5, 0.5, -1.5]] }})",
                                     crates, kLamps));
        EXPECT_GT(ColorAt(points[1]).r, byOne) << crates;
        EXPECT_EQ(ColorAt(points[0]), unlit[0]) << crates;
    }
}

TEST_F(Drawing, TheMiddleQualitySmoothsTheEdgesThatTheLowestLeavesJagged) {
    // A plain white bar, slanted, on black: any grey in the picture is an edge that was smoothed.
    const auto greys = [] {
        const Bitmap picture = Renderer::CaptureFrame();
        int count = 0;
        for (size_t green = 1; green < picture.pixels.size(); green += 4)
            count += picture.pixels[green] > 40 && picture.pixels[green] < 215;
        return count;
    };
    Show(kFromFront, R"({ "LineView": { "points": [[-3, -1, 0], [3, 1.6, 0]], "width": 0.8 } })");
    Renderer::SetQuality(0);
    EXPECT_LT(greys(), 20);
    Renderer::SetQuality(1);
    // Both long edges cross some 250 columns of pixels, and each step along them is softened.
    EXPECT_GT(greys(), 150);
}

TEST_F(Drawing, AShadowFollowsWhatCastsIt) {
    Show(kFromAbove, R"({ "Environment": { "sunBearing": 270, "sunHeight": 45 } }, { "Water": { "glints": 0 } },
                        { "name": "Crate", "model": "props/Crate", "position": [0, 5, 0], "scale": 2 })");
    const Vec3 first{6, 0, 0}, second{6, 0, 5};
    const int shaded = ColorAt(first).g, lit = ColorAt(second).g;
    // The first move takes it out of the kept map; the second must wipe the patch that it had covered.
    game.Find("Crate").SetPosition({0, 5, 5});
    EXPECT_GT(ColorAt(first).g, shaded + 10);
    EXPECT_LT(ColorAt(second).g, lit - 10);
    game.Find("Crate").SetPosition({0, 5, 0});
    EXPECT_EQ(ColorAt(second).g, lit);
}

TEST_F(Drawing, WaterFoamsOnlyRoundWhatStandsInIt) {
    Show(kFromAbove, R"({ "Environment": { "shadowDistance": 0 } }, { "Water": { "glints": 0, "scale": 3 } },
                        { "model": "props/Crate", "scale": 4, "at": [[-8, -2, 0], [8, 3, 0]] })");
    EXPECT_GT(ColorAt({-8, 0, 2.3f}).r, 200);
    EXPECT_LT(ColorAt({8, 0, 2.3f}).r, 100);
}

TEST_F(Drawing, TheSkyIsLeftOutOnlyWhereTheSeaHidesIt) {
    // From high above a small sea, the sky shows between its far edge and the horizon; from near it, hardly at all.
    std::vector<int> triangles;
    for (const float height : {2.0f, 600.0f}) {
        Show(fmt::format(R"({{ "position": [0, {}, 0], "rotation": [10, 0, 0], "Camera": {{}} }})", height),
             R"({ "Environment": {} }, { "Water": { "size": [3000, 3000] } })");
        const Bitmap picture = Renderer::CaptureFrame();
        triangles.push_back(Renderer::LastFrame().triangles);
        int empty = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) empty += picture.At(x, y)[0] + picture.At(x, y)[1] == 0;
        EXPECT_EQ(empty, 0) << height;
    }
    EXPECT_LT(triangles[0], triangles[1]);
}

TEST_F(Drawing, SpritesKeepTheirOrderAndHideBehindModels) {
    Show(kFromFront, R"(
        { "position": [0, 0, 3], "SpriteView": { "sprite": "theme/White", "size": 9, "color": "#FF0000", "sortingOrder": 1 } },
        { "position": [0, 0, 2], "SpriteView": { "sprite": "theme/White", "size": 9, "color": "#0000FF" } },
        { "model": "props/Crate" })");
    EXPECT_EQ(ColorAt({2, 0, 2}), glm::ivec3(255, 0, 0));
    EXPECT_GT(ColorAt({0, 0.5f, 0}).g, 0);
}

TEST_F(Drawing, AMaterialForAMeshThatIsNotThereIsRefused) {
    Show(kFromFront, R"({ "model": "props/Crate", "ModelView": { "materials": { "Sail": {} } } })");
    EXPECT_NE(game.TakeErrors().find("has no mesh \"Sail\""), std::string::npos);
}

}  // namespace
}  // namespace Velmora
