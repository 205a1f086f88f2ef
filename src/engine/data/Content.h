#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Globals.h"

namespace Velmora::Engine {

class Json;
struct ReadContext;

/// The game's files: what is written by hand under content/, and what the baker made of it under baked/.
namespace Content {

/// A file below content/, such as "scenes/Preload.json".
std::optional<Path> Find(std::string_view file);
/// Reads and parses such a file. Throws an `Error` if it is missing or broken.
Json LoadJson(std::string_view file);
/// The text resource content/resources/<name>.json or .txt. Throws an `Error` if there is none.
std::string LoadText(std::string_view name);
/// The names of the JSON files in and below a folder of content/, without the folder and the extension. Sorted.
std::vector<std::string> List(std::string_view folder);
/// A file or folder below baked/.
Path Baked(std::string_view file);
/// The context in which content is read, with the palette.
ReadContext Context();

}  // namespace Content

/// Something read-only that is loaded by name and kept: a sprite, a model, a clip, a template.
/// `T` has `static std::unique_ptr<T> Load(const std::string& name)`, which throws an `Error` for an unknown name.
/// A listed field of type `const T*` takes such a name.
template <class T>
const T& Resource(std::string_view name) {
    using Cache = std::map<std::string, std::unique_ptr<T>, std::less<>>;
    Cache& cache = Global<Cache>();
    if (const auto found = cache.find(name); found != cache.end()) return *found->second;
    auto loaded = T::Load(std::string(name));
    return *cache.emplace(name, std::move(loaded)).first->second;
}

}  // namespace Velmora::Engine
