/*
 * Fills the ship's overview tab from ShipModule::Current(): name, cargo grid and figures, along
 * with the tooltips and the rename field that go with them. Load prepares the name, camera
 * priority and tutorial listener, while OnEnable aims the camera and redraws grid and figures. The
 * grid's cells are gathered into one flat list, and both the padlocks and the goods are placed by
 * index into it. Renaming writes straight to the ship, so the field and the ship share one name.
 */
#include "ship/menu/OverviewSubmenu.h"

#include <fmt/format.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/trade/SO_Resources.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraMovingAim.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {
namespace {

constexpr int kRenameCheckpoint = 24;
/// Above the town's own view, so that the ship's close-ups win.
constexpr int kShipCameraPriority = 11;

/// A cell of the hold's grid: its frame, the good's icon, the amount and the padlock of a container not yet bought.
struct CargoCell {
    // A short-lived view that owns nothing, built anew for each use. Icon and Count are
    // dereferenced at once, so a cell must have both children; Lock is kept as found and used by
    // UpdateLockedSlots.
    explicit CargoCell(Object& cell)
        : icon(cell.Find("Icon")->Get<Image>()), count(cell.Find("Count")->Get<Label>()), lock(cell.Find("Lock")) {}

    void Show(const Sprite* sprite, int amount) const {
        // A null sprite means an empty cell: the icon is hidden and the count blanked, whatever
        // the amount.
        icon->Owner().SetActive(sprite != nullptr);
        icon->SetSprite(sprite);
        count->SetText(sprite ? std::to_string(amount) : "");
    }

    Image* icon;
    Label* count;
    Object* lock;
};

}  // namespace

// May run many times, so it replaces the cell list and drops the old rename listener before adding
// one. Otherwise a single edit could raise the checkpoint once for each visit.
void OverviewSubmenu::Load() {
    _shipName->SetText(ShipModule::Current().ShipName);
    if (_raiseMainSail) _raiseMainSail->Raise();
    Owner().SetActive(true);
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    _cameraControllerElements->_virtualCamera->priority = kShipCameraPriority;
    LoadCargoSlotDrops();
    // Once is enough: the tutorial needs to hear of the first rename only.
    _shipName->onEndEdit.Remove(this);
    if (!ShipModule::Current()._finishedTutorial) _shipName->onEndEdit.Add(this, &OverviewSubmenu::ReportRename);
}

void OverviewSubmenu::ReportRename(const std::string&) const {
    if (_wrapper) _wrapper->_onCheckpointCompleted.Raise(kRenameCheckpoint);
}

void OverviewSubmenu::OnEnable() {
    // Enabling can come before Load has gathered the cells, and the grid is drawn below, so both
    // the cells and the camera rig are fetched here if absent.
    if (_cells.empty()) LoadCargoSlotDrops();
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    CameraControllerElements& rig = *_cameraControllerElements;
    CameraMovingAim::ChangeAim(rig._transformPathData._shipBaseAim);
    rig.Ride(rig._dollyPathData._shipBasePath, CameraControllerElements::kCloseUp);
    UpdateSlots();
    LoadStats();
}

void OverviewSubmenu::OnDisable() {
    if (GeneralTooltip* tooltip = GeneralTooltip::Instance()) tooltip->DeactivateTooltip();
}

void OverviewSubmenu::LoadCargoSlotDrops() {
    // Without this a second call would append the same cells again, and the padlock count would
    // run over duplicates.
    _cells.clear();
    for (Object* row : _slotContainer->Children())
        for (Object* cell : row->Children()) _cells.push_back(cell);
}

void OverviewSubmenu::UpdateSlots() {
    UpdateLockedSlots();
    GenerateResourcesInSlots();
}

void OverviewSubmenu::UpdateLockedSlots() {
    // Locks go by the number of containers, not by what they hold: with 6 containers and 12 cells,
    // cells 0 to 5 are open and 6 to 11 show the padlock.
    const int containers = static_cast<int>(ShipModule::Current().Cargo()._slot.size());
    for (int index = 0; index < std::ssize(_cells); ++index)
        CargoCell(*_cells[index]).lock->SetActive(index >= containers);
}

void OverviewSubmenu::GenerateResourcesInSlots() {
    ResourceCargo& cargo = ShipModule::Current().Cargo();
    // Blanking all cells first removes goods that have since been moved or sold, because the loop
    // below touches only cells with something in them.
    for (Object* cell : _cells) CargoCell(*cell).Show(nullptr, 0);
    for (const ResourceSlot& container : cargo._slot) {
        const CargoSaveData& held = container._cargoSaveData;
        // The grid is drawn for the largest hold; a container past it would have nowhere to show.
        if (held._currentAmmount == 0 || held._slotOrder < 0 || held._slotOrder >= std::ssize(_cells)) continue;
        // The container's saved order picks the cell, not its position in the list, so a container
        // with order 5 is drawn in the sixth cell.
        CargoCell(*_cells[held._slotOrder])
            .Show(cargo._available->ExtractResourceSprite(held._type), held._currentAmmount);
    }
}

void OverviewSubmenu::LoadStats() {
    ShipModule& ship = ShipModule::Current();
    const int crew = ship.Crew._currentCrew;
    const Color crewColor = ship.ShipComponets.GetThresholdColorOfCrew(crew, Crew::maxCrew);
    // Damage, sight, defence and speed take the crew's threshold colour; health, crew and capacity
    // keep their own.
    const auto showWorkedByCrew = [&](Label& label, int figure) {
        label.SetText(std::to_string(figure));
        label.color = crewColor;
    };
    _healthText->SetText(fmt::format("{}/{}", ship.CurrentHealth(), ship.MaxShipHealth()));
    showWorkedByCrew(*_damageText, ship.GetTotalDamage());
    showWorkedByCrew(*_losText, ship.GetTotalLS());
    _crewText->SetText(fmt::format("{}/{}", crew, Crew::maxCrew));
    showWorkedByCrew(*_defenseText, ship.GetTotalDefense());
    showWorkedByCrew(*_speedText, ship.GetTotalMS());
    const ResourceCargo& cargo = ship.Cargo();
    const int occupied = cargo.GetTotalOcupiedSpace(), total = cargo.GetTototalSpace();
    _capacityText->SetText(fmt::format("{}/{}", occupied, total));
    // The casts keep the fraction: 30 of 40 gives 0.75, where integer division would give 0. A
    // hold without space shows an empty gauge instead of dividing by zero.
    _capacitySlider->SetFillAmount(total > 0 ? static_cast<float>(occupied) / static_cast<float>(total) : 0);
}

void StatsDisplay::OnStart() {
    // This order is the index that LoadTooltip receives, and it differs from the declaration order
    // of the strings. They are copied here, so later changes to the single strings do not reach
    // the tooltips.
    indexedDescription = {hpDescription,          damageDescription, defenseDescription, speedDescription,
                          lineOfSightDescription, crewDescription,   cargoDescription};
}

void StatsDisplay::LoadTooltip(int index) {
    if (index < 0 || index >= std::ssize(indexedDescription)) return;
    description->SetText(indexedDescription[index]);
    toolTipPanel->SetActive(true);
}

void StatsDisplay::DisableToolTop() {
    toolTipPanel->SetActive(false);
}

void ShipRename::OnStart() {
    _inputField->onValueChanged.Add(this, &ShipRename::OnValueEditAction);
    _inputField->onEndEdit.Add(this, &ShipRename::OnEndEditAction);
    _inputField->onFocus.Add(this, &ShipRename::OnSelectAction);
}

void ShipRename::OnSelectAction() {
    _inputField->SetText(ShipModule::Current().ShipName);
    AudioManager::Instance().PlaySound(UISounds::RenameBtn);
}

// Stores the name on each change. An emptied field gives the ship the default name at once but
// stays empty, so the player can go on typing.
void ShipRename::OnValueEditAction(const std::string& text) {
    ShipModule::Current().ShipName = text.empty() ? kDefaultShipName : text;
}

// A non-empty name was already stored while typing; only an empty one needs the default written
// back into the field.
void ShipRename::OnEndEditAction(const std::string& text) {
    if (!text.empty()) return;
    ShipModule::Current().ShipName = kDefaultShipName;
    _inputField->SetText(kDefaultShipName);
}

}  // namespace Velmora
