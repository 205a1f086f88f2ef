#pragma once

#include <initializer_list>

#include "engine/core/Globals.h"
#include "engine/physics/WorldTaps.h"

namespace Velmora {

class BuildingClickActions;
class TutorialOverlayWrapper;

/// Reports a finger on a building, or on the ship, to the town's hub and to the tutorial.
class BuildingClick final : public Component, public TapListener {
public:
    static constexpr int marketClickId = 0;
    static constexpr int tavernClickId = 1;
    static constexpr int dockClickId = 2;
    static constexpr int shipClickId = 3;
    static constexpr int commercialQuestNPCClickId = 4;

    /// Some tavern has been tapped since the game was started.
    static inline const PerGame<bool> _canActivateCommercialQuestUI;

    VELMORA_FIELDS(_buildingClickActions, _wrapper, _menuToGoTo)

    BuildingClickActions* _buildingClickActions = nullptr;

private:
    void OnWorldPress() override;
    void Report(const Event<>& click, std::initializer_list<int> checkpoints) const;

    TutorialOverlayWrapper* _wrapper = nullptr;
    int _menuToGoTo = marketClickId;
};

}  // namespace Velmora
