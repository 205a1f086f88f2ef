#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace Velmora::Engine {

/// A named record from content/data/. It is loaded on first use and lasts as long as the game, with whatever changes
/// are made to it, so a plain pointer to one never dangles. A listed field of type `T*` takes an asset's name.
class Asset : public Tracked {
public:
    /// Its path below content/data/ without the extension; for one written in place, where that was.
    const std::string& AssetName() const { return _assetName; }

    VELMORA_FIELDS()

private:
    friend class AssetStore;

    /// Its fields are in. Assets that refer back to this one may not be whole yet.
    virtual void OnLoad() {}

    std::string _assetName;
};

namespace Assets {

/// Throws an `Error` if there is none of that name or it is broken.
Asset& LoadAny(std::string_view name);
/// Every named asset of exactly that class, in order of name.
std::vector<Asset*> OfType(const std::type_info& type);
std::vector<std::string> Names();

/// The asset that a field's value stands for: a name, or an object that is an asset written in place.
Asset& Read(const Json& json, const std::type_info& defaultType);

template <class T>
T& Load(std::string_view name) {
    T* const asset = dynamic_cast<T*>(&LoadAny(name));
    if (!asset) throw Error("the asset \"{}\" is of another type", name);
    return *asset;
}

template <class T>
std::vector<T*> All() {
    std::vector<T*> assets;
    for (Asset* asset : OfType(typeid(T))) assets.push_back(static_cast<T*>(asset));
    return assets;
}

}  // namespace Assets

}  // namespace Velmora::Engine
