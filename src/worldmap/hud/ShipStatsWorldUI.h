/*
 * Declares the component that ties three toggles to three views and to the folded and unfolded
 * looks of their paper.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Toggle;
}

namespace Velmora {

class CargoViewUiWorld;
class OverviewShipWorldUI;

/// A paper with three tabs, which lies folded while none of them is on.
class ShipStatsWorldUI final : public Component {
public:
    void OverviewToggleAction(bool toggleValue);
    void CargoViewToggleAction(bool toggleValue);
    void ComercialQuestViewAction(bool toggleValue);
    // Works out the fold from the toggles, whereas SetPaperFoldedState applies the state it is
    // given without looking at them.
    void UpdatePaperFold();
    void SetPaperFoldedState(bool isFolded);
    void DeactivateAllToggles();

    VELMORA_FIELDS(_cargoView, _overviewShip, _comercialQuestView, _overviewToggle, _cargoViewToggle,
                   _comercialQuestViewToggle, _unfoldedPaper, _foldedPaper)
    VELMORA_HANDLERS_WITH(Component, DeactivateAllToggles)

private:
    void OnCreate() override;
    void UnloadViews();

    Ref<CargoViewUiWorld> _cargoView;
    Ref<OverviewShipWorldUI> _overviewShip;
    // A plain object that is only switched on and off, unlike the two views above, which have
    // their own Load and Unload.
    Ref<Object> _comercialQuestView;
    Ref<Toggle> _overviewToggle, _cargoViewToggle, _comercialQuestViewToggle;
    Ref<Object> _unfoldedPaper, _foldedPaper;
};

}  // namespace Velmora
