/*
 * Keeps the ship on screen in step with the ship's data. The `Update` and `Change` methods show
 * what the ship wears, while the `Set...Preview` methods show an item being considered and leave
 * the data alone, so the matching update brings the worn look back. Both work through the same
 * helpers: `Replace` swaps a part's object, and the `Paint` methods colour materials. Since a new
 * part arrives unpainted, parts have to be replaced before they are coloured. The rest drives the
 * sail animations and the glow that marks the ship as clickable.
 */
#include "ship/view/ShipCoreObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/ModelView.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "ship/view/SailObject.h"
#include "town/hub/BuildingClick.h"
#include "town/rules/BuildingClickActions.h"

namespace Velmora {
namespace {

// These must match the mesh names inside the models, since materials are looked up by them.
constexpr const char* kCrestMesh = "Crest";
constexpr const char* kHullMesh = "Hull";
constexpr const char* kRailsMesh = "Rails";

}  // namespace

void ShipCoreObject::OnCreate() {
    // From here on, item previews requested through the ship's data arrive at
    // `OnVisualComponentUpdateAction`.
    ship->module._onLoadPreviewVisualComponent.Set(this, &ShipCoreObject::OnVisualComponentUpdateAction);
    anim = Owner().Get<Animator>();
    // `OnEnable` uses this without testing it, so it has to be found first.
    buildingClick = Owner().Get<BuildingClick>();
}

void ShipCoreObject::OnEnable() {
    buildingClick->_buildingClickActions->onInteractStateChange.Add(this, &ShipCoreObject::DisableGlow);
}

void ShipCoreObject::OnDisable() {
    // Undoes the `Add` in `OnEnable`, so that a disabled ship is no longer called back.
    if (buildingClick) buildingClick->_buildingClickActions->onInteractStateChange.Remove(this);
}

// The order matters: the railing and the crow's nest must exist before `UpdateRailingColor` and
// `UpdateHullColor` paint them, as the hull colour also tints the nest.
void ShipCoreObject::UpdateAll() {
    UpdateHull();
    UpdateCannons();
    ChangeSailCrest();
    UpdateHold();
    UpdateCrowNest();
    UpdateRailing();
    UpdateRailingColor();
    UpdateCrestColor();
    UpdateFigureHead();
    ChangeSailTexture();
    UpdateHullColor();
    UpdateSailColors();
}

void ShipCoreObject::UpdateHull() {
    // The first hull is this very object; later ones are laid over it.
    const Hull& part = ship->module.ShipComponets._hull;
    // At level 0 there is nothing to lay over the base hull, so the slot is left as it is.
    if (part.GetLevel() > 0) Replace(hullLevelRef, part.GetComponentVisuals());
}

void ShipCoreObject::UpdateCannons() {
    Replace(cannonsRef, ship->module.ShipComponets._cannon.GetComponentVisuals());
}

void ShipCoreObject::UpdateHold() {
    Replace(holdRef, ship->module.ShipComponets._hold.GetComponentVisuals());
}

// The tint goes with the old nest, so a call outside `UpdateAll` needs `UpdateHullColor` after it.
void ShipCoreObject::UpdateCrowNest() {
    Replace(crowNestRef, ship->module.ShipComponets._crowNest.GetComponentVisuals());
}

void ShipCoreObject::ChangeSailCrest() {
    ShowCrest(ship->module.ShipAesthetics.ExtractSailCrest());
}

void ShipCoreObject::UpdateRailing() {
    Replace(railingRef, ship->module.ShipAesthetics.ExtractRailing(), "Railing");
    // A new railing is bare wood until it is painted.
    if (railingRef) UpdateRailingColor();
}

void ShipCoreObject::UpdateFigureHead() {
    Replace(figureheadRef, ship->module.ShipAesthetics.ExtractFigurine(), "Figurehead");
}

void ShipCoreObject::ChangeSailTexture() {
    // The level is the index, so level 2 takes the third plan, and each sail level needs one.
    if (sailCrest) sailCrest->model = sailPlans.at(ship->module.ShipComponets._sail.GetLevel());
    for (SailObject* sail : sails) sail->ChangeTexture(*ship);
}

void ShipCoreObject::UpdateRailingColor() {
    PaintRailing(ship->module.ShipAesthetics.GetAestheticColor(PartKey::kRailing));
}

void ShipCoreObject::UpdateCrestColor() {
    PaintCrest(ship->module.ShipAesthetics.GetAestheticColor(PartKey::kCrest));
}

void ShipCoreObject::UpdateHullColor() {
    PaintHull(ship->module.ShipAesthetics.GetAestheticColor(PartKey::kHull));
}

void ShipCoreObject::UpdateSailColors() {
    for (SailObject* sail : sails) sail->ChangeColor(*ship);
}

// The names are matched exactly and differ from one another, so one request triggers at most one
// preview, and an unknown name does nothing.
void ShipCoreObject::OnVisualComponentUpdateAction(const std::string& targetComponent, int itemID) {
    if (targetComponent == "SailColor") SetSailColorPreview(itemID);
    if (targetComponent == "CrestColor") SetCrestColorPreview(itemID);
    if (targetComponent == "HullColor") SetHullColorPreview(itemID);
    if (targetComponent == "RailingColor") SetRailingColorPreview(itemID);
    if (targetComponent == "SailCrest") SetCrestPreview(itemID);
    if (targetComponent == "Figurehead") SetFigureheadPreview(itemID);
    if (targetComponent == "Railing") SetRailingPreview(itemID);
}

void ShipCoreObject::SetSailColorPreview(int itemID) {
    for (SailObject* sail : sails) sail->ChangeSailColorPreview(*ship, itemID);
}

void ShipCoreObject::SetCrestColorPreview(int itemID) {
    PaintCrest(PreviewColor(itemID, PartKey::kCrest));
}

void ShipCoreObject::SetHullColorPreview(int itemID) {
    PaintHull(PreviewColor(itemID, PartKey::kHull));
}

void ShipCoreObject::SetRailingColorPreview(int itemID) {
    PaintRailing(PreviewColor(itemID, PartKey::kRailing));
}

void ShipCoreObject::SetCrestPreview(int itemID) {
    const SailCrestItem* item = Owned().ExtractSailCrestItem(SailCrests{itemID});
    // An item that is not owned gives no picture, which hides the crest.
    ShowCrest(item ? item->_crest : nullptr);
    // Goes back to the worn crest colour, so a colour preview does not survive a change of crest.
    UpdateCrestColor();
}

void ShipCoreObject::SetFigureheadPreview(int itemID) {
    const FigurineItem* item = Owned().ExtractFigurineItem(Figurines{itemID});
    // Without an owned item the figurehead disappears until `UpdateFigureHead` restores the worn
    // one.
    Replace(figureheadRef, item ? item->_figurinePrefab : nullptr, "Figurehead");
}

void ShipCoreObject::SetRailingPreview(int itemID) {
    const RailingItem* item = Owned().ExtractRailingItem(Railings{itemID});
    Replace(railingRef, item ? item->_prefab : nullptr, "Railing");
    // The new railing has no paint yet. If none was made, this only logs a warning.
    UpdateRailingColor();
}

const ShipAestheticsLists& ShipCoreObject::Owned() const {
    return ship->module._inventory._aesthetics;
}

Color ShipCoreObject::PreviewColor(int itemID, std::string_view part) const {
    const AestheticColorItem* paint = Owned().ExtractAestheticColor(AestheticColors{itemID});
    // Bright green stands in for a colour that is not owned.
    return paint ? paint->ColorOf(part) : Color{0, 1, 0};
}

// Takes the slot by reference, so the caller's member ends up holding the new part. A null source
// just removes the old one and leaves the slot empty.
void ShipCoreObject::Replace(Ref<Object>& part, const Template* source) {
    if (part) {
        // It would otherwise be drawn once more, inside its successor.
        part->SetActive(false);
        part->Destroy();
    }
    part = source ? &Instantiate(source, &Owner()) : nullptr;
}

void ShipCoreObject::Replace(Ref<Object>& part, const Model* model, const std::string& name) {
    // With two arguments this picks the template overload, which clears the slot; the old part is
    // thus gone even when no model follows.
    Replace(part, nullptr);
    if (!model) return;
    part = &NewObject(name, &Owner());
    part->Add<ModelView>().model = model;
}

void ShipCoreObject::ShowCrest(const Sprite* picture) {
    if (!sailCrest) return;
    sailCrest->MaterialOf(kCrestMesh).texture = picture;
    // Without a picture the mesh is hidden, as it would otherwise show as an untextured patch.
    sailCrest->ShowMesh(kCrestMesh, picture != nullptr);
}

void ShipCoreObject::PaintCrest(Color color) {
    if (!sailCrest) return LogError("Cant change color because crest dosen't exsits");
    sailCrest->MaterialOf(kCrestMesh).color = color;
}

// The hull changes the colour of one material, but the crow's nest is tinted as a whole, on every
// model below it.
void ShipCoreObject::PaintHull(Color color) {
    hull->MaterialOf(kHullMesh).color = color;
    if (!crowNestRef) return;
    for (ModelView* view : crowNestRef->GetAllInChildren<ModelView>()) view->tint = color;
}

void ShipCoreObject::PaintRailing(Color color) {
    // Leaves before anything is painted, so without a railing the ship's own rails keep their
    // colour too.
    if (!railingRef) return LogWarning("Cant change color because railling dosen't exsits");
    shipRails->MaterialOf(kRailsMesh).color = color;
    railingRef->Get<ModelView>()->MaterialOf("Body").color = color;
}

// Sets both flags on each call so that they stay opposite; changing just one could leave the
// animator told to raise and lower at once.
void ShipCoreObject::SetSailsRaised(bool isRaised) {
    anim->SetBool("Raise", isRaised);
    anim->SetBool("Lower", !isRaised);
}

void ShipCoreObject::BlowSails() {
    anim->SetTrigger("Flow");
}

// Uses a flag of its own, apart from those of `SetSailsRaised`, and it stays set until
// `RaiseMainSails` clears it.
void ShipCoreObject::LowerMainSails() {
    anim->SetBool("LowerMain", true);
}

void ShipCoreObject::RaiseMainSails() {
    anim->SetBool("LowerMain", false);
}

void ShipCoreObject::EventActivationMenu() {
    activateMenu->Raise();
}

// Called whenever the interact state changes, and works both ways: the glow goes on when the
// building can be used and off when it cannot.
void ShipCoreObject::DisableGlow() {
    if (glow) glow->SetActive(buildingClick->_buildingClickActions->CanInteract());
}

}  // namespace Velmora
