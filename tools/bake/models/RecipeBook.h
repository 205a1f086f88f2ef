#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/data/Json.h"

namespace Velmora::Bake {

/// A recipe and what of it a name picks out.
struct RecipeChoice {
    const Json* file = nullptr;
    /// For "file/Variant".
    const Json* variant = nullptr;
    /// For "file:Part".
    const Json* part = nullptr;
};

/// The files of content/models/ and the palette.
class RecipeBook {
public:
    static RecipeBook Load(const Path& content);

    /// Every model to bake, variants included.
    std::vector<std::string> ModelNames() const;
    /// `file` is null if there is nothing of that name.
    RecipeChoice Find(const std::string& name) const;
    /// Only the files and colours that a model mentions, at any remove. A model is baked from this alone, so it
    /// cannot depend on something whose change would not bake it again.
    RecipeBook ExcerptFor(const std::string& model) const;
    /// Changes whenever a file or a colour does.
    std::string Fingerprint() const;

    const Json& Palette() const { return _palette; }

private:
    struct File {
        Json json;
        std::uint64_t hash = 0;
        /// The texts in it that could name a file or a colour.
        std::set<std::string> mentions;
    };

    std::vector<std::string> FilesMeantBy(const std::string& mention) const;

    std::map<std::string, std::shared_ptr<const File>> _files;
    Json _palette = Json::Object();
};

}  // namespace Velmora::Bake
