#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/data/Content.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

// A sprite on a sheet that only this scene shows, beside a model and a sprite of the theme's, which every scene shows.
constexpr auto kCamera = R"({ "position": [0, 0.5, -10], "Camera": {} })";
constexpr auto kChart = R"({ "position": [-3, 0.5, 0], "SpriteView": { "sprite": "chart/Cross", "size": 3 } },
                           { "model": "props/Crate", "position": [3, 0, 0] })";
constexpr auto kTheme = R"({ "position": [0, 0.5, 0], "SpriteView": { "sprite": "theme/White", "size": 3 } })";

/// Draws the frames after a scene's arrival, by the last of which what it does not draw has been given back.
glm::ivec3 ColorAfterArrival(Vec3 point) {
    Bitmap picture;
    for (int frame = 0; frame < 3; ++frame) picture = Renderer::CaptureFrame();
    const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
    const std::uint8_t* const color = picture.At(pixel.x, picture.height - 1 - pixel.y);
    return {color[0], color[1], color[2]};
}

TEST(Releasing, ASceneGivesBackThePagesModelsAndShadersThatTheNextDoesNotDrawAndTheyComeBackWhole) {
    TestGame game({{"scenes/Overlay.json", R"({ "objects": [{ "name": "Nothing" }] })"}}, {},
                  {.width = 320, .height = 180});
    const std::vector<Vec3> points = {{-3, 0.5f, 0}, {3, 0.5f, 0}};
    const auto colors = [&] {
        std::vector<glm::ivec3> seen;
        seen.reserve(points.size());
        for (const Vec3 point : points) seen.push_back(ColorAfterArrival(point));
        return seen;
    };
    game.Open(fmt::format("{}, {}, {}", kCamera, kChart, kTheme));
    const std::vector<glm::ivec3> first = colors();
    const auto [pages, bytes] = Texture::PagesHeld();
    const size_t vertices = Resource<Model>("props/Crate").Meshes().at(0).vertices.size();
    ASSERT_NE(first[0], glm::ivec3(0));
    ASSERT_NE(first[1], glm::ivec3(0));

    // An overlay keeps what is under it.
    Global<Stage>().LoadOverlay("Overlay");
    Global<Stage>().FinishFrame();
    ColorAfterArrival({});
    EXPECT_EQ(Texture::PagesHeld(), std::pair(pages, bytes));

    // A scene in place of the last keeps only the theme's page.
    game.Open(fmt::format("{}, {}", kCamera, kTheme));
    ColorAfterArrival({});
    const auto [fewer, less] = Texture::PagesHeld();
    EXPECT_EQ(fewer, 1);
    EXPECT_LT(less, bytes);

    // Coming back reads the page and the model again, and links the model's shader again, as they were.
    game.Open(fmt::format("{}, {}, {}", kCamera, kChart, kTheme));
    EXPECT_EQ(colors(), first);
    EXPECT_EQ(Texture::PagesHeld(), std::pair(pages, bytes));
    EXPECT_EQ(Resource<Model>("props/Crate").Meshes().at(0).vertices.size(), vertices);
}

}  // namespace
}  // namespace Velmora
