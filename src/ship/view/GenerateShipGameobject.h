/*
 * Stands between the ship menu and the ship on screen. `OnCreate` makes the ship and keeps a
 * reference to its `ShipCoreObject`, to which each handler then forwards one refresh.
 */
#pragma once

#include "ship/view/ShipCoreObject.h"

namespace Velmora {

/// Builds the player's ship where its object is, and passes on the ship menu's requests to refresh it.
class GenerateShipGameobject final : public Component {
public:
    void UpdateVisuals() { shipCoreRef->UpdateAll(); }
    void UpdateCrest() { shipCoreRef->ChangeSailCrest(); }
    void UpdateCrestColor() { shipCoreRef->UpdateCrestColor(); }
    void UpdateRailing() { shipCoreRef->UpdateRailing(); }
    void UpdateRailingColor() { shipCoreRef->UpdateRailingColor(); }
    void UpdateHullColor() { shipCoreRef->UpdateHullColor(); }
    void UpdateFigurehead() { shipCoreRef->UpdateFigureHead(); }
    void UpdateSailsColors() { shipCoreRef->UpdateSailColors(); }
    // The ship made from the hull template, not the object that carries this component.
    Object& RetrnGeneratedObj() const { return shipCoreRef->Owner(); }

    VELMORA_FIELDS(ship)
    VELMORA_HANDLERS(UpdateVisuals, UpdateCrest, UpdateCrestColor, UpdateRailing, UpdateRailingColor, UpdateHullColor,
                     UpdateFigurehead, UpdateSailsColors)

private:
    void OnCreate() override;

    ShipScriptableObject* ship = nullptr;
    // Empty until `OnCreate` has run; the methods above use it without testing it.
    Ref<ShipCoreObject> shipCoreRef;
};

}  // namespace Velmora
