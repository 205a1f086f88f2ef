/*
 * Looks content up by relative path in an ordered list of root folders, worked out from the
 * options at every call. Reading takes the first root that has the file; listing merges the names
 * of all.
 */
#include "engine/data/Content.h"

#include <set>

#include "engine/data/Codec.h"
#include "engine/platform/GameOptions.h"

namespace Velmora::Engine {
namespace {

std::vector<Path> Roots() {
    const GameOptions& options = Global<GameOptions>();
    if (options.contentOverlay.empty()) return {options.programFolder / "content"};
    // The overlay comes first, so its files hide those of the same path in the program folder.
    return {options.contentOverlay, options.programFolder / "content"};
}

struct Palette {
    Json colors = Content::LoadJson("Palette.json");
};

}  // namespace

std::optional<Path> Content::Find(std::string_view file) {
    for (const Path& root : Roots())
        if (std::filesystem::is_regular_file(root / file)) return root / file;
    return std::nullopt;
}

Json Content::LoadJson(std::string_view file) {
    const auto path = Find(file);
    if (!path) throw Error("there is no content/{}", file);
    return Json::Parse(ReadFile(*path), fmt::format("content/{}", file));
}

std::string Content::LoadText(std::string_view name) {
    // The extension is the outer loop, so a .json in the program folder wins over a .txt in the
    // overlay.
    for (const char* extension : {"json", "txt"})
        if (const auto path = Find(fmt::format("resources/{}.{}", name, extension))) return ReadFile(*path);
    throw Error("there is no text resource content/resources/{}", name);
}

std::vector<std::string> Content::List(std::string_view folder) {
    // The set sorts the names and keeps one copy of a name that both roots hold.
    std::set<std::string> names;
    for (const Path& root : Roots())
        for (const Path& file : ListFiles(root / folder, ".json")) names.insert(NameBelow(root / folder, file));
    return {names.begin(), names.end()};
}

Path Content::Baked(std::string_view file) {
    return Global<GameOptions>().programFolder / "baked" / file;
}

ReadContext Content::Context() {
    return {.palette = &Global<Palette>().colors};
}

}  // namespace Velmora::Engine
