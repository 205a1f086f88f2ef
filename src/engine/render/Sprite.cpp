/*
 * Reads the baked index into a map by name, from which sprites are looked up and their names
 * listed.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Bytes.h"
#include "engine/data/Content.h"

namespace Velmora::Engine {
namespace {

struct SpriteIndex {
    SpriteIndex() {
        const Path file = Content::Baked("sprites/index");
        AtlasData atlas;
        ByteReader(ReadFile(file), file.string())(atlas);
        // Of two sprites with one name, the later stays.
        for (const SpriteData& sprite : atlas.sprites) sprites[sprite.name] = sprite;
    }

    std::map<std::string, SpriteData> sprites;
};

}  // namespace

// Copies the index's entry; an unknown name throws.
std::unique_ptr<Sprite> Sprite::Load(const std::string& name) {
    const auto& sprites = Global<SpriteIndex>().sprites;
    const auto found = sprites.find(name);
    if (found == sprites.end()) throw Error("there is no sprite \"{}\"", name);
    return std::make_unique<Sprite>(found->second);
}

std::vector<std::string> Sprite::Names() {
    std::vector<std::string> names;
    // The map is sorted by name, which gives the promised order.
    for (const auto& [name, sprite] : Global<SpriteIndex>().sprites) names.push_back(name);
    return names;
}

}  // namespace Velmora::Engine
