/*
 * Holds the catalogue of goods and finds their icons. Position is what ties it together:
 * `ElementsRename` derives each entry's type and name from its place in the list, and the sprite
 * lookups use the type's number as an index into the icon lists. Reordering `ResourceType`
 * therefore means reordering the icons and the rarities too.
 */
#pragma once

#include "foundation/base/BuildScriptTemplate.h"
#include "ship/rules/trade/ResourceType.h"

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora {

struct ResourceClass {
    /// Copies the name and the rarity, but not the type.
    static ResourceClass DeepCopy(const ResourceClass& resourceClass) {
        // The type left out here falls back to `None`.
        return {resourceClass._name, resourceClass._resourceRarity};
    }

    VELMORA_FIELDS(_name, _resourceRarity, _resourceType)

    std::string _name;
    ResourceRarity _resourceRarity = ResourceRarity::None;
    ResourceType _resourceType = ResourceType::None;
};

struct ResourceBalance {
    VELMORA_FIELDS(_data)

    std::vector<ResourceClass> _data;
};

/// The catalogue of goods. Its lists are indexed by `ResourceType`, so each begins with an entry for `None`.
class SO_Resources final : public BuildScriptTemplate<ResourceBalance> {
public:
    const Sprite* ExtractResourceSprite(ResourceType type) const { return IconOf(type, _resourcesIcons); }
    const Sprite* ExtractResourceSpriteDisabled(ResourceType type) const {
        return IconOf(type, _resourcesIconsDisabled);
    }

    // Overwrites whatever type and name an entry had: entry 0 becomes `None`, entry 1 `Wood`. The
    // rarity is kept, so it must already stand at the right position.
    void ElementsRename() override {
        for (int type = 0; ResourceClass & entry : balance._data) {
            entry._resourceType = static_cast<ResourceType>(type++);
            entry._name = EnumName(entry._resourceType);
        }
    }

    VELMORA_FIELDS_WITH(BuildScriptTemplate, _resourcesIcons, _resourcesIconsDisabled)

    std::vector<const Sprite*> _resourcesIcons;
    std::vector<const Sprite*> _resourcesIconsDisabled;

private:
    static const Sprite* IconOf(ResourceType type, const std::vector<const Sprite*>& icons) {
        // `None` gives null without a look at the list, so its entry there is only a placeholder;
        // a good with no icon entry makes `at` throw.
        return type == ResourceType::None ? nullptr : icons.at(static_cast<size_t>(type));
    }
};

}  // namespace Velmora
