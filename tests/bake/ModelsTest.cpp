/*
 * Tests the model baker from recipe text to finished mesh, icon and cache. Each test writes small
 * recipes into a temporary content folder, then either builds one model in memory or runs the
 * whole baker. Shapes are judged by volume and bounds, which can be worked out by hand, and not by
 * their vertices. The last test compares baked files to see which changes to the content reach
 * them.
 */
#include <gtest/gtest.h>

#include "bake/models/BuildModel.h"
#include "bake/models/PlanModels.h"

namespace Velmora::Bake {
namespace {

class Models : public testing::Test {
protected:
    // Written before each test, because the recipes here name the colour "paint".
    Models() { WriteFile(_folders.content / "Palette.json", R"({"shade": "#000000", "paint": "#FF0000"})"); }

    void Write(const std::string& name, std::string_view recipe) {
        WriteFile(_folders.content / "models" / (name + ".json"), recipe);
    }

    // The header goes in front of the shapes, so one that is not empty must end with a comma.
    ModelData Build(const std::string& node, const std::string& header = "") {
        Write("Thing", "{" + header + R"("shapes": [)" + node + "]}");
        return BuildModel(RecipeBook::Load(_folders.content).ExcerptFor("Thing"), "Thing").data;
    }

    std::string Bake(const std::string& file) {
        // An empty list means that no baker reported a failure; the file is read after that check.
        EXPECT_EQ(RunBakers({{"models", PlanModels}}, _folders), std::vector<std::string>());
        return ReadFile(_folders.baked / file);
    }

    // Must be declared before `_folders`, whose initialiser uses it: members are initialised in
    // order of declaration.
    TemporaryFolder _root;
    const Folders _folders{_root.Location(), _root.Location() / "content", _root.Location() / "baked",
                           _root.Location() / "cache"};
};

/// Right only for a closed surface whose triangles all face outward.
float Volume(const MeshData& mesh) {
    // Adds up the signed volumes of the tetrahedra between each triangle and the origin; a
    // triangle facing inward subtracts. The shift changes nothing for a closed surface. Without
    // it, a face whose plane passes through the origin would add 0, and its absence would go
    // unnoticed.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Models, SolidsAreClosedAndFaceOutward) {
    // The beam runs 3 up and 4 along, so its length is 5. The two extrusions are the same L of
    // area 3, wound in opposite directions. In the last case the heights for i = 0, 1, 2 are 1, 4
    // and 2, which makes 7.
    const struct {
        const char* node;
        float volume;
    } cases[] = {
        {R"({"box": [1, 2, 3], "bevel": 0.02, "bands": {"y": 4, "blocks": 0.5}})", 6},
        {R"({"box": 1, "scale": [-1, 1, 1], "at": [2, 0, 0], "mirror": "x"})", 2},
        {R"({"beam": [[0, 0, 0], [0, 3, 4]], "size": 1})", 5},
        {R"({"lathe": [[1, 2], [1, 0]], "sides": 64})", 2 * kPi},
        {R"({"tube": [[0, 0, 0], [2, 0, 0]], "radius": 1, "sides": 64})", 2 * kPi},
        {R"({"torus": [2, 0.5], "sides": 64, "rings": 64})", kPi * kPi},
        {R"({"rock": 1, "rough": 0, "detail": 12})", 4 * kPi / 3},
        {R"({"extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 1})", 3},
        {R"({"extrude": [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], "depth": 1})", 3},
        {R"({"box": [1, "=i == 1 ? 2^3 - 2*2 : max(i, 1) * 1", 1], "repeat": {"count": 3, "step": [2, 0, 0]}})", 7},
    };
    // The 1% margin leaves room for flat facets: a circle of 64 sides has about 0.16% less area
    // than a true one.
    for (const auto [node, volume] : cases) EXPECT_NEAR(Volume(Build(node).meshes.at(0)), volume, volume / 100) << node;
}

TEST_F(Models, RepeatsPlaceTheirCopies) {
    // A box of 2 reaches 1 to each side in x and z, but stands on its base and reaches 2 up. In
    // the first case the last copy is at (2, 4, 6), so the farthest corner is (3, 6, 7).
    const std::pair<std::string, Vec3> cases[] = {
        {R"({"count": 3, "step": [1, 2, 3]})", {3, 6, 7}},
        {R"({"count": 3, "step": [0, 2, 0], "centred": true})", {1, 4, 1}},
        {R"({"grid": [2, 1, 3], "step": 5})", {6, 2, 11}},
        {R"({"count": 2, "around": "x", "arc": 90})", {1, 2, 2}},
        {R"({"count": 2, "along": [[0, 0, 0], [4, 0, 0], [4, 1, 0]]})", {5, 3, 1}},
    };
    for (const auto& [repeat, farthest] : cases)
        EXPECT_LT(glm::distance(Build(R"({"box": 2, "repeat": )" + repeat + "}").bounds.max, farthest), 1e-4f)
            << repeat;
}

TEST_F(Models, ABadRecipeNamesItsFileAndTheFault) {
    // The recipe under test is itself named Thing, so using "Thing" makes it contain itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1, "colour": "paint"})", "colour"},
        {R"({"box": "=widht"})", "widht"},
        {R"({"box": "=1/0"})", "not a number"},
        {R"({"use": "Missing"})", "Missing"},
        {R"({"use": "Thing", "with": {"size": 1}})", "no such parameter"},
        {R"({"use": "Thing"})", "without end"},
    };
    for (const auto [node, fault] : cases) {
        try {
            Build(node);
            // Reached only if the bad recipe was built without an error.
            ADD_FAILURE() << node;
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.find("Thing.json") != message.npos && message.find(fault) != message.npos) << message;
        }
    }
}

TEST_F(Models, AMirroredLimbFollowsTheOtherSidesBones) {
    const ModelData model = Build(
        R"({"tube": [[-1, 2, 0], [-1, 1, 0], [-1, 0, 0]], "radius": 0.1, "bone": ["LeftArm", "LeftHand"], "mirror": "x"})",
        R"("skeleton": [{"name": "LeftArm", "at": [-1, 2, 0]}, {"name": "LeftHand", "parent": "LeftArm", "at": [-1, 1, 0]},
                        {"name": "RightArm", "at": [1, 2, 0]}, {"name": "RightHand", "parent": "RightArm", "at": [1, 1, 0]}],)");
    for (const Vertex& vertex : model.meshes.at(0).vertices) {
        // Blends the two bone numbers by weight, so one value tells where between them the vertex
        // hangs. The weight is a byte, with 255 as the whole.
        const float bone = Lerp<float>(vertex.bones[0], vertex.bones[1], vertex.secondBoneWeight / 255.0f);
        // Bones are numbered in the order of the skeleton. On the left, y = 2 gives 0 (LeftArm), y
        // = 1 gives 0.5 and y = 0 gives 1 (LeftHand). The mirrored side adds 2 to reach the right
        // arm's bones.
        EXPECT_NEAR(bone, (vertex.position.x > 0 ? 2 : 0) + 1 - vertex.position.y / 2, 0.02f);
    }
}

TEST_F(Models, AreBakedAgainOnlyWhenSomethingTheyUseChanges) {
    Write("hats/Tall", R"({"library": true, "shapes": [{"box": 1, "color": "paint"}]})");
    Write("Man", R"({"params": {"hat": "Tall"}, "icon": true, "shapes": [{"use": "hats/${hat}"}]})");
    const std::string first = Bake("models/Man.model");
    // The output would look the same after a needless bake, so the number of cached results is
    // what shows that none took place.
    const size_t results = ListFiles(_folders.cache).size();

    WriteFile(_folders.content / "Palette.json", R"({"shade": "#000000", "paint": "#FF0000", "other": "#00FF00"})");
    EXPECT_EQ(Bake("models/Man.model"), first);
    EXPECT_EQ(ListFiles(_folders.cache).size(), results);

    // Man's own recipe stays untouched; the change reaches it through the hat that its parameter
    // selects.
    Write("hats/Tall", R"({"library": true, "shapes": [{"box": 2, "color": "paint"}]})");
    EXPECT_NE(Bake("models/Man.model"), first);
    // Taken after the hat has grown, so that the next difference can come from the paint alone.
    const std::string redIcon = Bake("icons/Man.png");
    WriteFile(_folders.content / "Palette.json", R"({"shade": "#000000", "paint": "#0000FF"})");
    EXPECT_NE(Bake("icons/Man.png"), redIcon);
}

}  // namespace
}  // namespace Velmora::Bake
