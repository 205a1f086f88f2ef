#pragma once

#include "bake/models/Geometry.h"
#include "bake/models/Node.h"
#include "bake/models/RecipeBook.h"

namespace Velmora::Bake {

/// Follows recipes and gathers the shapes they describe.
class Assembler {
public:
    Assembler(const RecipeBook& book, const Skeleton& skeleton) : _book(book), _skeleton(skeleton) {}

    /// Defines a recipe's parameters: each from `given` if it is there, else from the variant, else its default.
    void BindParameters(const RecipeChoice& recipe, const Json& given, Scope& scope) const;
    Pieces BuildShapes(const Json& shapes, const Json& file, Scope& scope, const Style& style) const;

private:
    /// The file a node is written in, and the shapes that it may be dropped onto.
    struct Setting {
        const Json& file;
        const Style& style;
        const Pieces& ground;
    };

    Pieces BuildCopies(const Json& json, Scope& scope, const Setting& setting) const;
    Pieces BuildNode(Node& node, const Mat4& placement, const Setting& setting) const;
    Pieces BuildContent(Node& node, const Json& file, const Style& style) const;
    Pieces Use(Node& node, const Json& name, const Json& file, const Style& style) const;
    Style ReadStyle(Node& node, Style style) const;
    std::vector<const Json*> ParametersOf(const Json& recipe) const;
    std::vector<const Json*> ParametersOf(const RecipeChoice& recipe) const;
    void RefuseUnknownParameters(const RecipeChoice& recipe, const Json& values) const;

    const RecipeBook& _book;
    const Skeleton& _skeleton;
};

}  // namespace Velmora::Bake
