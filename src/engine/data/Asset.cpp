/*
 * Indexes the JSON under content/data/ when the store is constructed, and builds an asset when it
 * is first asked for. The functions in `Assets` go through one global `AssetStore`: `Load` looks
 * up a named entry, `LoadInPlace` an object written inside other JSON, and both pass an empty slot
 * to `Make`, which creates the object and reads its fields. Reading fields can ask for further
 * assets and so enter the store again.
 */
#include "engine/data/Asset.h"

#include "engine/core/Log.h"
#include "engine/data/Types.h"

namespace Velmora::Engine {

class AssetStore {
public:
    struct Entry {
        Json source;
        Asset* loaded = nullptr;
    };

    AssetStore() {
        for (const std::string& file : Content::List("data")) {
            try {
                // An `Error` gives up the rest of that file only; assets added from it before the
                // error stay indexed.
                Index(file);
            } catch (const Error& error) {
                LogError("{}", error.what());
            }
        }
    }

    Asset& Load(std::string_view name) {
        const auto found = entries.find(name);
        if (found == entries.end()) throw Error("there is no asset \"{}\" in content/data/", name);
        Entry& entry = found->second;
        if (!entry.loaded) Make(entry.source, Global<Types>().Named(entry.source["type"]), found->first, entry.loaded);
        return *entry.loaded;
    }

    // A template is read anew for each copy; all its copies share the asset that is written in it.
    Asset& LoadInPlace(const Json& json, const std::type_info& defaultType) {
        // The key joins place and content, so reading the same JSON again finds the same asset.
        // The reference stays good during nested loads because a map does not move its elements
        // when it grows.
        Asset*& asset = _inPlace[fmt::format("{} {} {}", json.Where(), json.Ordinal(), json.Dump())];
        const Types& types = Global<Types>();
        const TypeInfo* type = json.Find("type") ? nullptr : types.Find(defaultType);
        if (!asset) Make(json, type ? *type : types.Named(json["type"]), json.Where(), asset);
        return *asset;
    }

    std::map<std::string, Entry, std::less<>> entries;

private:
    void Index(const std::string& file) {
        Json json = Content::LoadJson(fmt::format("data/{}.json", file));
        if (json.Find("type")) return Add(file, std::move(json));

        const Json* defaults = json.Find("defaults");
        for (const Json& member : json.Members()) {
            if (&member == defaults) continue;
            Json source = member;
            // Defaults fill in missing keys only, and whole: a member that has the key keeps its
            // own value, with nothing merged inside it.
            if (defaults)
                for (const Json& field : defaults->Members())
                    if (!source.Find(field.Key())) source.Set(field.Key(), field);
            Add(fmt::format("{}/{}", file, member.Key()), std::move(source));
        }
    }

    void Add(const std::string& name, Json source) {
        Global<Types>().Named(source["type"]);
        if (entries.contains(name)) source.Fail("there is another asset called \"{}\"", name);
        entries[name].source = std::move(source);
    }

    // `slot` is set before the fields are read, so that assets may refer to each other.
    void Make(Json fields, const TypeInfo& type, const std::string& name, Asset*& slot) {
        if (type.kind != TypeKind::Asset) fields.Fail("{} is not a kind of asset", type.name);
        Asset* const asset = static_cast<Asset*>(_assets.emplace_back(type.create()).get());
        asset->_assetName = name;
        slot = asset;
        try {
            // `fields` is a copy, so the entry's source keeps the "type" that `OfType` compares
            // later.
            fields.Erase("type");
            type.Read(*asset, fields, Content::Context());
            asset->OnLoad();
        } catch (const Error&) {
            // The next request starts afresh. The failed object stays in `_assets`, so a pointer
            // that another asset took to it in the meantime does not dangle.
            slot = nullptr;
            throw;
        }
    }

    std::map<std::string, Asset*> _inPlace;
    std::vector<std::unique_ptr<Tracked>> _assets;
};

Asset& Assets::LoadAny(std::string_view name) {
    return Global<AssetStore>().Load(name);
}

std::vector<Asset*> Assets::OfType(const std::type_info& type) {
    const TypeInfo* info = Global<Types>().Find(type);
    std::vector<Asset*> assets;
    for (const auto& [name, entry] : Global<AssetStore>().entries)
        if (info && entry.source["type"].Text() == info->name) assets.push_back(&LoadAny(name));
    return assets;
}

std::vector<std::string> Assets::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Global<AssetStore>().entries) names.push_back(name);
    return names;
}

Asset& Assets::Read(const Json& json, const std::type_info& defaultType) {
    AssetStore& store = Global<AssetStore>();
    if (json.IsObject()) return store.LoadInPlace(json, defaultType);
    // Checked ahead of `Load` so that the failure is raised on the value that names the asset.
    if (!store.entries.contains(json.Text())) json.Fail("there is no asset \"{}\" in content/data/", json.Text());
    return store.Load(json.Text());
}

}  // namespace Velmora::Engine
