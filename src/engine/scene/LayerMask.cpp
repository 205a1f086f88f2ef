/*
 * Turns the layer and tag names in Layers.json into numbers and masks. A layer's number is its
 * place in the file's list, so reordering the list renumbers the layers. The collision table
 * starts with every pair touching and then parts those listed under "apart", finding the numbers
 * through the table of names.
 */
#include "engine/scene/LayerMask.h"

#include <algorithm>

#include "engine/data/Codec.h"
#include "engine/data/Content.h"

namespace Velmora::Engine {
namespace {

struct LayerNames {
    LayerNames() {
        const Json file = Content::LoadJson("Layers.json");
        file.AllowOnly({"layers", "tags", "apart"});
        ReadJson(file["layers"], layers);
        ReadJson(file["tags"], tags);
        // The numbers thus end at 30, and bit 31 never has a name.
        if (layers.size() > 31) file["layers"].Fail("there can be 31 layers at most");
    }

    std::vector<std::string> layers;
    std::vector<std::string> tags;
};

struct LayerMatrix {
    LayerMatrix() {
        touching.fill(kAllLayers);
        const Json file = Content::LoadJson("Layers.json");
        for (const Json& row : file["apart"].Members()) {
            const int layer = LayerNamed(row.Key());
            if (layer < 0) row.Fail("there is no such layer");
            const auto others = FromJson<LayerMask>(row);
            // Both sides are cleared, so a pair needs listing only once: if layer 2 lists layer 5,
            // row 2 loses bit 5 and row 5 loses bit 2.
            touching[layer].bits &= ~others.bits;
            for (int other = 0; other < 32; ++other)
                if (others.Has(other)) touching[other].bits &= ~LayerMask::Of(layer).bits;
        }
    }

    std::array<LayerMask, 32> touching;
};

}  // namespace

int LayerNamed(std::string_view name) {
    const auto& layers = Global<LayerNames>().layers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

bool IsKnownTag(std::string_view tag) {
    return std::ranges::count(Global<LayerNames>().tags, tag) > 0;
}

int ReadLayer(const Json& name) {
    const int layer = LayerNamed(name.Text());
    if (layer < 0) name.Fail("there is no layer \"{}\" in content/Layers.json", name.Text());
    return layer;
}

LayerMask LayersTouching(int layer) {
    // The index wraps to stay within the 32 rows, so -1 for an unknown name would read row 31.
    return Global<LayerMatrix>().touching[layer & 31];
}

void LayerMask::Read(const Json& json, const ReadContext&) {
    bits = 0;
    // "all" is tested before the names are looked up, and it sets the bits without a name too.
    for (const Json* name : json.OneOrMany())
        *this = *this | (name->Text() == "all" ? kAllLayers : Of(ReadLayer(*name)));
}

}  // namespace Velmora::Engine
