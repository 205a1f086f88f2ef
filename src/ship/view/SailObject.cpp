/*
 * Colours and textures one sail through the material that `Cloth` finds, either with what the ship
 * wears or, for a preview, with a colour from the inventory.
 */
#include "ship/view/SailObject.h"

#include "engine/render/ModelView.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {

void SailObject::ChangeColor(const ShipScriptableObject& ship) {
    Cloth().color = ship.module.ShipAesthetics.GetAestheticColor(PartKey::kSail);
}

void SailObject::ChangeTexture(const ShipScriptableObject& ship) {
    Cloth().texture = ship.module.ShipComponets._sail.GetComponentVisualsTexture();
}

void SailObject::ChangeSailColorPreview(const ShipScriptableObject& ship, int targetItem) {
    const auto* paint = ship.module._inventory._aesthetics.ExtractAestheticColor(AestheticColors{targetItem});
    Cloth().color = paint ? paint->_sailColor : Color{0, 0, 1};
}

Material& SailObject::Cloth() const {
    // Looked up afresh on each call, so a model swapped in the meantime is followed. There must be
    // a `ModelView` above the sail.
    return Owner().GetInParents<ModelView>()->MaterialOf(Owner().Name());
}

}  // namespace Velmora
