#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
class EventChannel;
class Model;
class ModelView;
class Sprite;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class BuildingClick;
class SailObject;
class ShipScriptableObject;
struct ShipAestheticsLists;

/// The ship at the quay, with the parts and cosmetics that the player has chosen. It also shows cosmetics that are
/// only being tried on, until the next update of that part.
class ShipCoreObject final : public Component {
public:
    void UpdateAll();
    void UpdateHull();
    void UpdateCannons();
    void UpdateHold();
    void UpdateCrowNest();
    void ChangeSailCrest();
    void UpdateRailing();
    void UpdateFigureHead();
    void ChangeSailTexture();
    void UpdateRailingColor();
    void UpdateCrestColor();
    void UpdateHullColor();
    void UpdateSailColors();

    /// Previews the owned cosmetic with that id. A text that names nothing on the ship is ignored.
    void OnVisualComponentUpdateAction(const std::string& targetComponent, int itemID);

    void RaiseSails() { SetSailsRaised(true); }
    void LowerSails() { SetSailsRaised(false); }
    void BlowSails();
    /// These two take in and set the sails that hide the crest from ahead.
    void LowerMainSails();
    void RaiseMainSails();
    void EventActivationMenu();
    /// The glow is on exactly while the town's buildings can be tapped.
    void DisableGlow();

    VELMORA_FIELDS(ship, activateMenu, sails, sailPlans, sailCrest, hull, shipRails, glow)
    VELMORA_HANDLERS(RaiseSails, LowerSails, BlowSails, LowerMainSails, RaiseMainSails, EventActivationMenu,
                     DisableGlow)

    ShipScriptableObject* ship = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetSailColorPreview(int itemID);
    void SetCrestColorPreview(int itemID);
    void SetHullColorPreview(int itemID);
    void SetRailingColorPreview(int itemID);
    void SetCrestPreview(int itemID);
    void SetFigureheadPreview(int itemID);
    void SetRailingPreview(int itemID);

    const ShipAestheticsLists& Owned() const;
    Color PreviewColor(int itemID, std::string_view part) const;
    void Replace(Ref<Object>& part, const Template* source);
    void Replace(Ref<Object>& part, const Model* model, const std::string& name);
    void ShowCrest(const Sprite* picture);
    void PaintCrest(Color color);
    void PaintHull(Color color);
    void PaintRailing(Color color);
    void SetSailsRaised(bool isRaised);

    EventChannel* activateMenu = nullptr;
    std::vector<Ref<SailObject>> sails;
    /// The suit of sails at each level, for the view that holds the crest.
    std::vector<const Model*> sailPlans;
    // The views that hold the meshes "Crest", "Hull" and "Rails".
    Ref<ModelView> sailCrest;
    Ref<ModelView> hull;
    Ref<ModelView> shipRails;
    Ref<Object> glow;

    Ref<BuildingClick> buildingClick;
    Ref<Animator> anim;
    Ref<Object> hullLevelRef, cannonsRef, holdRef, crowNestRef, railingRef, figureheadRef;
};

}  // namespace Velmora
