/*
 * Builds a model's pieces from its recipe in JSON. A list of shapes goes through `BuildShapes`,
 * `BuildCopies` and `BuildNode`, and a node's content is a nested list, another recipe or part, or
 * one basic shape, so the calls recurse. Names and random numbers travel down in a `Scope`, looks
 * in a `Style` that each node may change for what lies below it. Parameters are checked and bound
 * before a recipe's shapes are built, and keys that nobody read are refused at the end of a node.
 */
#include "bake/models/Assembler.h"

#include "bake/models/Modifiers.h"
#include "bake/models/Repeat.h"
#include "bake/models/Shapes.h"
#include "bake/models/Skeleton.h"
#include "bake/models/TriangleTree.h"

namespace Velmora::Bake {
namespace {

constexpr float kSmoothAngle = 62;

// Ties a key of the recipe to the function that makes its faces. `smooth` applies when neither the
// node nor those above it chose a value, and a sheet is double-sided by default.
struct ShapeKind {
    std::string_view key;
    Faces (*make)(const ShapeOrder&);
    float smooth = 0;
    bool isSheet = false;
};

constexpr ShapeKind kShapeKinds[] = {
    {"box", MakeBox},
    {"beam", MakeBeam},
    {"extrude", MakeExtrusion},
    {"rock", MakeRock},
    {"terrain", MakeTerrain},
    {"lathe", MakeLathe, kSmoothAngle},
    {"cylinder", MakeCylinder, kSmoothAngle},
    {"cone", MakeCone, kSmoothAngle},
    {"sphere", MakeSphere, 89},
    {"torus", MakeTorus, 125},
    {"loft", MakeLoft, kSmoothAngle},
    {"tube", MakeTube, 75},
    {"surface", MakeSurface, kSmoothAngle},
    {"polygon", MakePolygon, 0, true},
    {"cloth", MakeCloth, kSmoothAngle, true},
    {"leaf", MakeLeaf, kSmoothAngle, true},
};

// Picks one of the style's colors, of which there must be at least one, then makes the faces and
// brightens or darkens them by a single tone: with `vary` at 0.1 it lies between 0.9 and 1.1. The
// draws come from one random source, so changing their order changes how models look.
Piece MakeShape(const ShapeKind& kind, Node& node, Style style) {
    RandomSource& random = node.scope.random;
    const Color color = style.colors[random.Range(0, static_cast<int>(style.colors.size()))];
    // A surface's formula is evaluated point by point.
    const Json value = kind.make == MakeSurface ? *node.Raw(kind.key) : node.Require(kind.key);
    Faces faces = kind.make({node, value, color});
    const float tone = 1 + style.vary * random.Range(-1.0f, 1.0f);
    for (Face& face : faces)
        for (Corner& corner : face.corners) {
            corner.color = Brightened(corner.color, tone);
            corner.sway *= style.sway;
        }
    if (style.smooth < 0) style.smooth = kind.smooth;
    // Asks the node again with true as the default, so a sheet doesn't take over a single-sided
    // style from above.
    if (kind.isSheet) style.doubleSided = node.Flag("doubleSided", true);
    return {std::move(faces), std::move(style)};
}

/// Moves a placement straight down or up onto the ground. False if there is none there within the range of heights.
bool Drop(Mat4& placement, const Pieces& ground, const Json& heights) {
    constexpr float kSky = 1000;
    const Ray ray{{placement[3].x, kSky, placement[3].z}, -kUp};
    const std::optional<float> distance = CastAtFaces(ground, ray);
    const Vec2 range = heights.IsArray() ? FromJson<Vec2>(heights) : Vec2(-kSky, kSky);
    if (!distance || kSky - *distance < range.x || kSky - *distance > range.y) return false;
    placement[3].y += kSky - *distance;
    return true;
}

}  // namespace

// Imported parameters come before the recipe's own, and they are bound in that order. An imported
// recipe may not import in turn, so this goes one level deep. The pointers lead into the loaded
// files and own nothing.
std::vector<const Json*> Assembler::ParametersOf(const Json& recipe) const {
    std::vector<const Json*> parameters;
    if (const Json* imports = recipe.Find("import"))
        for (const Json* name : imports->OneOrMany()) {
            const Json* file = _book.Find(name->Text()).file;
            if (!file || file->Find("import")) name->Fail("expected a recipe that imports nothing itself");
            Append(parameters, ParametersOf(*file));
        }
    if (const Json* own = recipe.Find("params"))
        for (const Json& parameter : own->Members()) parameters.push_back(&parameter);
    return parameters;
}

std::vector<const Json*> Assembler::ParametersOf(const RecipeChoice& recipe) const {
    std::vector<const Json*> parameters = ParametersOf(*recipe.file);
    if (recipe.part) {
        recipe.part->AllowOnly({"params", "shapes"});
        Append(parameters, ParametersOf(*recipe.part));
    }
    return parameters;
}

void Assembler::RefuseUnknownParameters(const RecipeChoice& recipe, const Json& values) const {
    const std::vector<const Json*> parameters = ParametersOf(recipe);
    for (const Json& value : values.Members())
        if (std::ranges::find(parameters, value.Key(), &Json::Key) == parameters.end())
            value.Fail("the recipe has no such parameter");
}

// A value given by the user of the recipe wins over the variant's, and that over the default. If
// the default is 1, the variant says 2 and 3 is given, the result is 3; without the 3 it is 2.
// Unknown names are refused first, in the given values and in the variant.
void Assembler::BindParameters(const RecipeChoice& recipe, const Json& given, Scope& scope) const {
    RefuseUnknownParameters(recipe, given);
    if (recipe.variant) RefuseUnknownParameters(recipe, *recipe.variant);
    for (const Json* parameter : ParametersOf(recipe)) {
        const Json* ofVariant = recipe.variant ? recipe.variant->Find(parameter->Key()) : nullptr;
        if (const Json* value = given.Find(parameter->Key()))
            scope.Set(parameter->Key(), *value);
        else
            scope.Define(ofVariant ? *ofVariant : *parameter);
    }
}

// The first shape is the ground for those after it. They are gathered apart, so they can drop onto
// the first shape but not onto one another, and the first has nothing to drop onto. A nested list
// has a ground of its own.
Pieces Assembler::BuildShapes(const Json& shapes, const Json& file, Scope& scope, const Style& style) const {
    Pieces ground, rest;
    std::uint64_t index = 0;
    for (const Json& shape : shapes.Elements()) {
        Scope own(scope, ++index);
        Append(index == 1 ? ground : rest, BuildCopies(shape, own, {file, style, ground}));
    }
    Append(ground, rest);
    return ground;
}

Pieces Assembler::BuildCopies(const Json& json, Scope& scope, const Setting& setting) const {
    const Json* seed = json.Find("seed");
    Scope seeded(scope, seed ? RoundHalfEven(scope.Evaluate(*seed).Float()) : 0);
    const Json* repeat = json.Find("repeat");
    Pieces pieces;
    std::uint64_t index = 0;
    // Without `repeat` there is one copy with the default placement. Each copy gets its own
    // numbered scope below the seeded one, with the names of that copy set before the node is
    // read.
    for (const Copy& copy : repeat ? ReadCopies(*repeat, seeded) : std::vector<Copy>(1)) {
        Scope own(seeded, ++index);
        for (const auto& [name, value] : copy.names) own.Set(name, value);
        Node node(json, own);
        // These two were read from the JSON directly. Asking the node for them marks them as read,
        // or they would be refused as unknown keys.
        node.Raw("seed");
        node.Raw("repeat");
        Append(pieces, BuildNode(node, copy.placement, setting));
    }
    return pieces;
}

// The names of `let` come first, since the other keys may use them. The changes to the pieces are
// made in the shape's own space, then it is put in place, and mirroring works on the placed
// pieces. A false `if` or a failed drop gives nothing and skips the check for unread keys.
Pieces Assembler::BuildNode(Node& node, const Mat4& placement, const Setting& setting) const {
    if (const Json* names = node.Raw("let"))
        for (const Json& name : names->Members()) node.scope.Define(name);
    if (!node.Flag("if", true)) return {};
    Mat4 matrix = placement * ReadPlacement(node);
    if (const auto drop = node.Find("drop"); drop && IsTrue(*drop) && !Drop(matrix, setting.ground, *drop)) return {};

    Pieces pieces = BuildContent(node, setting.file, ReadStyle(node, setting.style));
    Prepare(node, pieces);
    Paint(node, pieces);
    Deform(node, pieces);
    Transform(pieces, matrix);
    Mirror(node, pieces);
    node.RefuseUnreadKeys();
    return pieces;
}

// The first of shapes, `use` and the basic kinds that is present decides. A second one stays
// unread, so the node is refused and not half built.
Pieces Assembler::BuildContent(Node& node, const Json& file, const Style& style) const {
    if (const Json* shapes = node.Raw("shapes")) return BuildShapes(*shapes, file, node.scope, style);
    if (node.json.Find("use")) return Use(node, node.Require("use"), file, style);
    for (const ShapeKind& kind : kShapeKinds)
        if (node.json.Find(kind.key)) return {MakeShape(kind, node, style)};
    node.json.Fail("expected shapes, use or one of {}",
                   fmt::join(kShapeKinds | std::views::transform(&ShapeKind::key), ", "));
}

Pieces Assembler::Use(Node& node, const Json& name, const Json& file, const Style& style) const {
    // Read before the way out below, so that a `use` that is switched off doesn't leave `with`
    // behind as an unread key.
    const Json given = node.Get("with", Json::Object());
    if (!IsTrue(name)) return {};
    if (node.scope.IsTooDeep()) name.Fail("a recipe uses itself without end");
    const Json* parts = file.Find("parts");
    // A part of the same file hides a recipe of that name. Its scope lies below the caller's, so
    // it sees the caller's names, and only parameters that were not given take their defaults. A
    // recipe from the book gets an isolated scope and knows just what is bound for it.
    if (const Json* part = parts ? parts->Find(name.Text()) : nullptr) {
        Scope scope(node.scope, 0);
        RefuseUnknownParameters({.file = &file, .part = part}, given);
        for (const Json& value : given.Members()) scope.Set(value.Key(), value);
        for (const Json* parameter : ParametersOf(*part))
            if (!given.Find(parameter->Key())) scope.Define(*parameter);
        return BuildShapes((*part)["shapes"], file, scope, style);
    }
    const RecipeChoice recipe = _book.Find(name.Text());
    if (!recipe.file) name.Fail("there is no recipe, variant or part \"{}\"", name.Text());
    Scope scope = node.scope.Isolated();
    BindParameters(recipe, given, scope);
    return BuildShapes((recipe.part ? *recipe.part : *recipe.file)["shapes"], *recipe.file, scope, style);
}

// Works on a copy of the style from above and replaces what the node names. For `smooth`, true
// means 180, false 0, and a number is taken as it is. Bones replace the inherited ones and are not
// added to them.
Style Assembler::ReadStyle(Node& node, Style style) const {
    if (std::vector<Color> colors = node.Colors("color"); !colors.empty()) style.colors = std::move(colors);
    if (const auto smooth = node.Find("smooth"))
        style.smooth = smooth->IsBool() ? smooth->Bool() * 180.0f : smooth->Float();
    style.vary = node.Get("vary", style.vary);
    style.mottle = node.Get("mottle", style.mottle);
    style.sway = node.Get("sway", style.sway);
    style.emission = node.Get("emission", style.emission);
    style.gloss = node.Get("gloss", style.gloss);
    style.occlusion = node.Get("occlusion", style.occlusion);
    style.doubleSided = node.Flag("doubleSided", style.doubleSided);
    style.mesh = node.Get("mesh", style.mesh);
    // Without a skeleton bones mean nothing, so a hat or a sword can also be baked on its own.
    if (const auto bones = node.Find("bone"); bones && !_skeleton.bones.empty()) {
        style.bones.clear();
        for (const Json* bone : bones->OneOrMany()) {
            if (std::ranges::count(_skeleton.bones, bone->Text(), &BoneData::name) == 0)
                bone->Fail("the skeleton has no bone \"{}\"", bone->Text());
            style.bones.push_back(bone->Text());
        }
    }
    return style;
}

}  // namespace Velmora::Bake
