#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class BuildingClickActions;

/// For a screen that stands where the ship menu would: while it is shown the harbour stays as the ship menu leaves it,
/// with the town's own menu put away and no building answering a tap, even once the camera's arrival hands the town
/// over. It lets go when the screen is hidden, so the ship menu's way back to the harbour still works.
class TownAboard final : public Component {
public:
    VELMORA_FIELDS(_buildingClickActions, _mainMenu)

private:
    void OnEnable() override;
    void OnDisable() override;
    void Hold();

    BuildingClickActions* _buildingClickActions = nullptr;
    Ref<Object> _mainMenu;
};

}  // namespace Velmora
