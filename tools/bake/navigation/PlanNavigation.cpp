/*
 * Turns each navigation recipe into a job that builds a navigation mesh. Planning checks the
 * recipe and lists the baked files it draws on, but their contents are read only when the job
 * runs. The job flattens them to triangles on the ground plane, gathers these as obstacles in one
 * NavGround and passes it to BuildNavMesh.
 */
#include "bake/navigation/PlanNavigation.h"

#include "engine/core/Bytes.h"
#include "engine/data/Codec.h"
#include "engine/navigation/BuildNavMesh.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ModelData.h"

namespace Velmora::Bake {
namespace {

// `from` is the lower corner of the area and `to` the upper one. A recipe without `clearance` or
// `cell` follows NavGround's defaults.
struct NavRecipe {
    VELMORA_FIELDS(from, to, models, sprites, seaLevel, clearance, cell)

    Vec2 from{0}, to{0};
    std::vector<std::string> models, sprites;
    float seaLevel = 0;
    float clearance = NavGround().clearance;
    float cell = NavGround().cell;
};

void AddLand(const Path& modelFile, float seaLevel, NavGround& ground) {
    ModelData model;
    ByteReader(ReadFile(modelFile), modelFile.string())(model);
    for (const MeshData& mesh : model.meshes) {
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
            const Vec3 a = corner(0), b = corner(1), c = corner(2);
            // One corner above the sea makes the whole triangle an obstacle: heights -1, -1 and
            // 0.2 block at sea level 0, but a triangle lying exactly at sea level does not.
            if (std::max({a.y, b.y, c.y}) > seaLevel)
                ground.obstacles.push_back({Vec2(a.x, a.z), {b.x, b.z}, {c.x, c.z}});
        }
    }
}

/// The picture is stretched over the whole area, with its top toward +z. Each run of opaque pixels is an obstacle.
void AddPaintedLand(const Path& png, NavGround& ground) {
    const Bitmap picture = Bitmap::LoadPng(png);
    // The width test comes first, so a run that reaches the right edge ends without reading past
    // the row.
    const auto isLand = [&](int x, int y) { return x < picture.width && picture.At(x, y)[3] > 127; };
    const auto corner = [&](int x, int y) {
        // Rows count down from the top, so y is flipped: with 100 rows over z 0 to 50, row 0 lies
        // at 50 and row 100 at 0.
        return ground.area.min + ground.area.Size() * Vec2(x, picture.height - y) / Vec2(picture.width, picture.height);
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Opaque pixels 3 to 5 give `start` 3 and leave x at 6, the run's right edge. The
            // loop's own step then passes pixel 6, which is already known not to be land.
            const int start = x;
            while (isLand(x, y)) ++x;
            if (x == start) continue;
            ground.obstacles.push_back({corner(start, y), corner(x, y), corner(x, y + 1)});
            ground.obstacles.push_back({corner(start, y), corner(x, y + 1), corner(start, y + 1)});
        }
    }
}

}  // namespace

std::vector<Job> PlanNavigation(const Folders& folders) {
    std::vector<Job> jobs;
    for (const Path& file : ListFiles(folders.content / "navigation", ".json")) {
        const Json json = Json::Load(file);
        const auto recipe = FromJson<NavRecipe>(json);
        if (recipe.cell < 0.01f) json["cell"].Fail("the cell must be at least 0.01");
        std::vector<Path> inputs;
        for (const std::string& model : recipe.models) {
            inputs.push_back(folders.baked / "models" / (model + ".model"));
            // This looks at the disk while planning, so the models must be baked before; the same
            // goes for the pictures below.
            if (!exists(inputs.back())) json["models"].Fail("there is no model \"{}\"", model);
        }
        for (const std::string& sprite : recipe.sprites) {
            inputs.push_back(folders.baked / "pictures" / (sprite + ".png"));
            if (!exists(inputs.back())) json["sprites"].Fail("there is no sprite \"{}\"", sprite);
        }
        const std::string name = NameBelow(folders.content / "navigation", file);
        // Captures by value, because the job may run when this loop's variables are gone.
        jobs.push_back({.name = name, .inputs = inputs, .settings = json.Dump(), .run = [=](const Path& output) {
                            NavGround ground{
                                .area = {recipe.from, recipe.to}, .clearance = recipe.clearance, .cell = recipe.cell};
                            for (const Path& input : inputs) {
                                if (input.extension() == ".png")
                                    AddPaintedLand(input, ground);
                                else
                                    AddLand(input, recipe.seaLevel, ground);
                            }
                            WriteFile(output / "navigation" / (name + ".nav"), BuildNavMesh(ground));
                        }});
    }
    return jobs;
}

}  // namespace Velmora::Bake
