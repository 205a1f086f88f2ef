/*
 * Loads animation files and finds their entries by name. Load expands every "each" under "states"
 * and "clips" first, so later lookups see only finished entries. Entries point into the JSON of
 * the file that holds them, and are valid only as long as that file is.
 */
#include "engine/animation/AnimationFile.h"

#include "engine/animation/Rig.h"
#include "engine/data/Types.h"

namespace Velmora::Engine {
namespace {

/// Replaces each member that has an "each" by its copies, whose names may hold parameters too.
void ExpandMembers(Json& object) {
    Json expanded = Json::Object();
    for (const Json& member : object.Members()) {
        Json named = member;
        // The key becomes an ordinary member for a moment, so that Substitute fills in its
        // parameters along with the rest.
        named.Set("name", member.Key());
        for (Json& copy : ExpandEach(named)) {
            const std::string name = copy["name"].Text();
            // Rows that do not change the name would give equal keys, so they fail here and do not
            // overwrite each other.
            if (expanded.Find(name)) member.Fail("there is another \"{}\"", name);
            copy.Erase("name");
            expanded.Set(name, std::move(copy));
        }
    }
    object.Children() = std::move(expanded.Children());
}

void ExpandLists(Json& value) {
    if (value.IsObject() && (value.Key() == "states" || value.Key() == "clips")) ExpandMembers(value);
    // Runs after the expansion, so lists nested inside the new copies are expanded too.
    for (Json& child : value.Children()) ExpandLists(child);
}

}  // namespace

std::vector<Json> ExpandEach(const Json& value) {
    const Json* rows = value.Find("each");
    if (!rows) return {value};
    std::vector<Json> copies;
    for (const Json& row : rows->Elements()) {
        Json& copy = copies.emplace_back(value);
        // The copy must lose its rows, or it would count as unexpanded. An empty list of rows
        // gives no copies at all.
        copy.Erase("each");
        Substitute(copy, row);
    }
    return copies;
}

std::unique_ptr<AnimationFile> AnimationFile::Load(const std::string& name) {
    auto file = std::make_unique<AnimationFile>();
    file->_name = name;
    file->_json = Content::LoadJson(fmt::format("animations/{}.json", name));
    file->_json.AllowOnly({"rig", "import", "poses", "clips", "graphs"});
    ExpandLists(file->_json);
    if (const Json* rig = file->_json.Find("rig")) ReadJson(*rig, file->rig);
    return file;
}

std::vector<std::string> AnimationFile::ListAll(std::string_view section) {
    std::vector<std::string> names;
    for (const std::string& name : Content::List("animations")) {
        if (name.starts_with("rigs/")) continue;
        if (const Json* entries = Resource<AnimationFile>(name)._json.Find(section))
            for (const Json& entry : entries->Members()) names.push_back(name + "/" + entry.Key());
    }
    return names;
}

AnimationFile::Entry AnimationFile::FindAnywhere(std::string_view section, std::string_view fullName) {
    // Splits at the last slash, since file names may hold slashes: "a/b/Walk" is "Walk" in file
    // "a/b".
    const size_t slash = fullName.rfind('/');
    if (slash == std::string_view::npos) return {};
    return Resource<AnimationFile>(fullName.substr(0, slash)).FindOwn(section, fullName.substr(slash + 1));
}

AnimationFile::Entry AnimationFile::FindOwn(std::string_view section, std::string_view name) const {
    const Json* entries = _json.Find(section);
    return {this, entries ? entries->Find(name) : nullptr};
}

AnimationFile::Entry AnimationFile::Named(std::string_view section, const Json& name) const {
    Entry entry = FindOwn(section, name.Text());
    if (const Json* imports = _json.Find("import"))
        for (const Json* import : imports->OneOrMany())
            if (!entry.json) entry = FromJson<const AnimationFile*>(*import)->FindOwn(section, name.Text());
    if (!entry.json) entry = FindAnywhere(section, name.Text());
    if (!entry.json) name.Fail("there is no \"{}\" among the {}", name.Text(), section);
    return entry;
}

}  // namespace Velmora::Engine
