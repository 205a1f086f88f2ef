/*
 * Draws labelled sheets of model pictures straight from the recipes. RunPreview reads its
 * arguments into a Request and turns exceptions into exit code 1, while DrawContactSheet fills in
 * the Request itself and lets them through. Both lead to DrawSheet, which chooses the models, lays
 * out a grid, and then builds, describes and draws one model after another.
 */
#include "bake/models/Preview.h"

#include "bake/models/BuildModel.h"
#include "bake/models/ContactSheet.h"

namespace Velmora::Bake {
namespace {

struct Request {
    Path output;
    std::vector<std::string> prefixes;
    // Also the list of known options: ReadRequest takes any argument not found here as a prefix. A
    // size of 0 lets DrawSheet choose.
    std::map<std::string, float> options = {
        {"--angles", 1}, {"--yaw", 30}, {"--pitch", 18}, {"--size", 0}, {"--icons", 0}};
};

Request ReadRequest(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2)
        throw Error(
            "usage: velmora-bake preview OUT.png MODEL-OR-PREFIX... [--angles N] [--yaw D] [--pitch D] [--size PIXELS] "
            "[--icons]");
    Request request{.output = arguments[0]};
    for (size_t i = 1; i < arguments.size(); ++i) {
        const auto option = request.options.find(arguments[i]);
        if (option == request.options.end())
            request.prefixes.push_back(arguments[i]);
        else
            option->second = option->first == "--icons" ? 1 : Json::Parse(arguments.at(++i), option->first).Float();
    }
    return request;
}

/// A prefix that ends in a full stop means just that model.
std::vector<std::string> ChooseModels(const RecipeBook& book, const std::vector<std::string>& prefixes) {
    std::vector<std::string> chosen;
    for (const std::string& prefix : prefixes) {
        const size_t before = chosen.size();
        // The added full stop lets "hats/cap." match hats/cap but neither hats/cap2 nor
        // hats/cap/Red. A model that matches two prefixes is listed twice.
        for (const std::string& name : book.ModelNames())
            if ((name + '.').starts_with(prefix)) chosen.push_back(name);
        if (chosen.size() == before) throw Error("no model's name starts with \"{}\"", prefix);
    }
    return chosen;
}

/// Prints a model's figures and returns its label.
std::string Describe(const std::string& name, const ModelData& model) {
    size_t triangles = 0;
    for (const MeshData& mesh : model.meshes) triangles += mesh.indices.size() / 3;
    const Vec3 low = model.bounds.min, high = model.bounds.max;
    // A model without triangles prints no figures but still gets a label.
    if (triangles > 0)
        fmt::print("{} {} triangles, x {:.1f}..{:.1f} y {:.1f}..{:.1f} z {:.1f}..{:.1f}\n", name, triangles, low.x,
                   high.x, low.y, high.y, low.z, high.z);
    return fmt::format("{}  {}", name, triangles);
}

void DrawSheet(const Path& content, const Request& request) {
    const RecipeBook book = RecipeBook::Load(content);
    const std::vector<std::string> names = ChooseModels(book, request.prefixes);
    const auto option = [&](const char* name) { return request.options.at(name); };
    const int angles = std::max<int>(option("--angles"), 1), count = names.size() * angles;
    // Ten pictures give ceil(sqrt(14)) = 4, so a cell is a quarter of the sheet's width, held
    // between 150 and 800 pixels.
    const int fitting = std::clamp<int>(kSheetWidth / std::ceil(std::sqrt(count * 1.4f)), 150, 800);
    const int cell = option("--size") > 0 ? std::clamp<int>(option("--size"), 32, kSheetWidth) : fitting;
    const int columns = std::min(count, kSheetWidth / cell);

    // The row count rounds up: ten pictures in four columns take three rows.
    Bitmap sheet = BlankSheet(columns * cell, (count + columns - 1) / columns * (cell + kLabelHeight));
    int index = 0;
    for (const std::string& name : names) {
        // Builds from the excerpt, as the bake jobs do, so a recipe sees the same files here as
        // there.
        const BuiltModel model = BuildModel(book.ExcerptFor(name), name);
        const std::string label = Describe(name, model.data);
        for (int angle = 0; angle < angles; ++angle, ++index) {
            PortraitView view{.yaw = option("--yaw"), .pitch = option("--pitch"), .outline = 0};
            // The icon's view replaces the whole of `view`, outline included, so the turn and the
            // cell size must be applied after it.
            if (option("--icons") > 0 && model.icon) view = *model.icon;
            view.yaw += angle * 360.0f / angles;
            view.size = cell;
            // The index runs on from model to model: with four columns, index 5 lands in the
            // second column of the second row.
            const int left = index % columns * cell, top = index / columns * (cell + kLabelHeight);
            DrawOver(sheet, DrawPortrait(model.data, view), left, top);
            DrawLabel(sheet, label, left + 4, top + cell);
        }
    }
    sheet.SavePng(request.output);
}

}  // namespace

void DrawContactSheet(const Path& content, const std::string& prefix, const Path& output) {
    DrawSheet(content, {.output = output, .prefixes = {prefix}});
}

int RunPreview(const std::vector<std::string>& arguments) {
    try {
        DrawSheet("content", ReadRequest(arguments));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

}  // namespace Velmora::Bake
