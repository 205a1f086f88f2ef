/*
 * Sets a material's fields by property name; a name that the called setter does not know throws an
 * `Error`.
 */
#include "engine/render/Material.h"

namespace Velmora::Engine {
namespace {

void Expect(std::string_view property, std::string_view known) {
    if (property != known) throw Error("a material has no property \"{}\" of that kind", property);
}

}  // namespace

void Material::SetColor(std::string_view property, Color value) {
    Expect(property, "_BaseColor");
    color = value;
}

void Material::SetTexture(std::string_view property, const Sprite* value) {
    Expect(property, "_BaseMap");
    texture = value;
}

void Material::SetFloat(std::string_view property, float value) {
    if (property == "useGlow") {
        glow = value;
    } else if (property == "_Flash") {
        flash = value;
    } else {
        Expect(property, "_Opacity");
        // Opacity has no field of its own, so a later `SetColor` replaces it with the alpha of the
        // new colour.
        color.a = value;
    }
}

}  // namespace Velmora::Engine
