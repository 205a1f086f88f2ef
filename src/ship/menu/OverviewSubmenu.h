#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class EventChannel;
class Label;
class Image;
class Object;
class TextField;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraControllerElements;
class TutorialOverlayWrapper;

/// The ship's figures, its name and what its hold carries, container by container.
class OverviewSubmenu final : public Component {
public:
    /// A row of the hold's grid.
    static constexpr int kCellsPerRow = 4;

    void Load();
    void UpdateSlots();

    VELMORA_FIELDS(_raiseMainSail, _healthText, _damageText, _losText, _crewText, _defenseText, _speedText,
                   _capacityText, _shipName, _capacitySlider, _slotContainer, _wrapper, _cameraControllerElements)
    VELMORA_HANDLERS(UpdateSlots)

private:
    void OnEnable() override;
    void OnDisable() override;

    void LoadCargoSlotDrops();
    void UpdateLockedSlots();
    void GenerateResourcesInSlots();
    void LoadStats();
    void ReportRename(const std::string&) const;

    EventChannel* _raiseMainSail = nullptr;
    Ref<Label> _healthText, _damageText, _losText, _crewText, _defenseText, _speedText, _capacityText;
    Ref<TextField> _shipName;
    /// A gauge rather than a control, so that it cannot be dragged.
    Ref<Image> _capacitySlider;
    /// Holds the rows of cells.
    Ref<Object> _slotContainer;
    TutorialOverlayWrapper* _wrapper = nullptr;
    Ref<CameraControllerElements> _cameraControllerElements;

    /// Row by row, so that a container's order is its cell's index.
    std::vector<Object*> _cells;
};

/// The help text behind each of the overview's seven figures.
class StatsDisplay final : public Component {
public:
    /// 0 hit points, 1 damage, 2 defence, 3 speed, 4 line of sight, 5 crew, 6 cargo.
    void LoadTooltip(int index);
    void DisableToolTop();

    VELMORA_FIELDS(toolTipPanel, description, hpDescription, damageDescription, defenseDescription, speedDescription,
                   lineOfSightDescription, crewDescription, cargoDescription)
    VELMORA_HANDLERS(LoadTooltip, DisableToolTop)

private:
    void OnStart() override;

    Ref<Object> toolTipPanel;
    Ref<Label> description;
    std::string hpDescription, damageDescription, defenseDescription, speedDescription, lineOfSightDescription,
        crewDescription, cargoDescription;
    std::array<std::string, 7> indexedDescription;
};

/// The ship's name as the player types it. The name is written with the next save.
class ShipRename final : public Component {
public:
    static constexpr const char* kDefaultShipName = "Noname";

    void OnValueEditAction(const std::string& text);
    void OnEndEditAction(const std::string& text);
    void OnSelectAction();

    VELMORA_FIELDS(_inputField)

private:
    void OnStart() override;

    Ref<TextField> _inputField;
};

}  // namespace Velmora
