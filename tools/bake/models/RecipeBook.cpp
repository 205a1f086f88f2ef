/*
 * Loads the recipes and the palette and works out what each model depends on. Load fills in
 * extended recipes, hashes them and collects the texts that could name a file or a colour.
 * ExcerptFor follows those mentions from file to file and keeps what it reaches, sharing the
 * loaded files without copying them. Fingerprint then condenses a book or an excerpt into one text
 * to compare.
 */
#include "bake/models/RecipeBook.h"

#include "engine/core/Text.h"

namespace Velmora::Bake {
namespace {

void CollectMentions(const Json& value, std::set<std::string>& mentions) {
    if (value.IsArray() || value.IsObject())
        for (const Json& child : value.IsArray() ? value.Elements() : value.Members()) CollectMentions(child, mentions);
    if (!value.IsText()) return;
    // Splitting at quotes finds names inside formulas: "pick('hats/cap:Brim')" yields "pick(",
    // "hats/cap" and ")". Pieces that name nothing do no harm, since they match no file or colour
    // later.
    for (const std::string_view quoted : Split(value.Text(), '\''))
        mentions.emplace(quoted.substr(0, quoted.find_first_of("*:")));
}

// hats/cap/Red gives hats/cap; a name without a slash comes back whole, because rfind then returns
// npos.
std::string FolderOf(const std::string& name) {
    return name.substr(0, name.rfind('/'));
}

const Json* FindIn(const Json& file, std::string_view section, std::string_view name) {
    const Json* members = file.IsObject() ? file.Find(section) : nullptr;
    return members ? members->Find(name) : nullptr;
}

/// Gives a recipe that extends another every key of that one which it does not have itself.
void Extend(Json& recipe, const Path& folder) {
    const Json* baseName = recipe.IsObject() ? recipe.Find("extends") : nullptr;
    if (!baseName) return;
    // The base is read as written, so an `extends` of its own is not followed. A key that the
    // recipe has wins outright, without merging what is nested in it.
    for (const Json base = Json::Load(folder / (baseName->Text() + ".json")); const Json& member : base.Members())
        if (!recipe.Find(member.Key())) recipe.Set(member.Key(), member);
}

}  // namespace

RecipeBook RecipeBook::Load(const Path& content) {
    RecipeBook book;
    book._palette = Json::Load(content / "Palette.json");
    for (const Path& path : ListFiles(content / "models", ".json")) {
        File file{.json = Json::Load(path)};
        Extend(file.json, content / "models");
        // Hashed after Extend, so that a change in the base also changes the hash of each recipe
        // that extends it.
        file.hash = StableHash(file.json.Dump());
        CollectMentions(file.json, file.mentions);
        book._files[NameBelow(content / "models", path)] = std::make_shared<const File>(std::move(file));
    }
    return book;
}

std::vector<std::string> RecipeBook::ModelNames() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : _files) {
        if (file->json.IsArray()) continue;  // A skeleton.
        const Json* library = file->json.Find("library");
        // A library is no model itself, but its variants below still are.
        if (!library || !library->Bool()) names.push_back(name);
        if (const Json* variants = file->json.Find("variants"))
            for (const Json& variant : variants->Members()) names.push_back(name + '/' + variant.Key());
    }
    return names;
}

RecipeChoice RecipeBook::Find(const std::string& name) const {
    // Tried first, because the slash in hats/cap may belong to a folder and not to a variant.
    if (const auto whole = _files.find(name); whole != _files.end()) return {&whole->second->json};
    const size_t split = name.find_last_of(":/");
    // Without a separator `split` is npos and this looks up the whole name again. That has just
    // failed, so the function returns before name[split] is read.
    const auto owner = _files.find(name.substr(0, split));
    if (owner == _files.end()) return {};
    const Json& file = owner->second->json;
    const bool isPart = name[split] == ':';
    const Json* member = FindIn(file, isPart ? "parts" : "variants", name.substr(split + 1));
    if (!member) return {};
    return isPart ? RecipeChoice{.file = &file, .part = member} : RecipeChoice{.file = &file, .variant = member};
}

std::vector<std::string> RecipeBook::FilesMeantBy(const std::string& mention) const {
    std::vector<std::string> names;
    // The folder covers variants, as hats/cap/Red needs the file hats/cap. A name without a slash
    // is listed twice, which ExcerptFor ignores.
    for (const std::string& name : {mention, FolderOf(mention)})
        if (_files.contains(name)) names.push_back(name);
    // "hats/${hat}" may be any of the hats.
    if (const size_t gap = mention.find("${"); gap != std::string::npos && gap > 0) {
        const std::string start = mention.substr(0, gap);
        // The map is sorted, so names with a common start lie side by side.
        for (auto file = _files.lower_bound(start); file != _files.end() && file->first.starts_with(start); ++file)
            names.push_back(file->first);
    }
    return names;
}

RecipeBook RecipeBook::ExcerptFor(const std::string& model) const {
    RecipeBook excerpt;
    // `shade` is looked for in every excerpt, whether the model mentions it or not.
    std::set<std::string> seen{model, "shade"};
    for (std::vector<std::string> waiting(seen.begin(), seen.end()); !waiting.empty();) {
        const std::string mention = std::move(waiting.back());
        waiting.pop_back();
        if (const Json* color = _palette.Find(FolderOf(mention))) excerpt._palette.Set(color->Key(), *color);
        for (const std::string& name : FilesMeantBy(mention)) {
            // A file already taken is not walked again; with `seen`, this ends the search even
            // when recipes mention each other.
            if (!excerpt._files.emplace(name, _files.at(name)).second) continue;
            for (const std::string& next : _files.at(name)->mentions)
                if (seen.insert(next).second) waiting.push_back(next);
        }
    }
    return excerpt;
}

std::string RecipeBook::Fingerprint() const {
    std::string fingerprint = _palette.Dump();
    for (const auto& [name, file] : _files) fingerprint += fmt::format(" {} {}", name, file->hash);
    return fingerprint;
}

}  // namespace Velmora::Bake
