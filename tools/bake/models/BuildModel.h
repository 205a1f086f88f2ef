#pragma once

#include <optional>

#include "bake/models/Portrait.h"
#include "bake/models/RecipeBook.h"

namespace Velmora::Bake {

struct BuiltModel {
    ModelData data;
    /// How to draw its icon, if it has one.
    std::optional<PortraitView> icon;
};

/// Throws an `Error` that names the file and the key if a recipe is bad.
BuiltModel BuildModel(const RecipeBook& book, const std::string& name);

}  // namespace Velmora::Bake
