#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

// What a touch on a port's solid piece does, where the chart has no markers.
namespace Velmora::Engine {
class Label;
}

namespace Velmora {

class NavMeshManager;
class SO_Port;

/// Says for a moment what the touched port lacks or has too much of.
class WorldMapToolTips final : public Component {
public:
    void FindTargetIconResource();
    /// Shows nothing for a port without an alert.
    void GetInfoAboutToolTip();
    void CloseTheToolTip() { _ourToolTip->SetActive(false); }

    VELMORA_FIELDS(_ourDataPort, _layer, _ourToolTip, _days, _timeUntilDisappear)

private:
    static constexpr float _distanteRayCast = 115;

    void OnUpdate() override { FindTargetIconResource(); }

    SO_Port* _ourDataPort = nullptr;
    LayerMask _layer;
    /// Its first label takes the text.
    Ref<Object> _ourToolTip;
    Ref<Label> _days;
    float _timeUntilDisappear = 2;
    Task _closing;
};

/// A port piece's menu, which is this object's parent. Its entries are colliders, told apart by their tags.
class MenuPorts final : public Component {
public:
    VELMORA_FIELDS(marketPlace, travelManager, layerMenu)

private:
    static constexpr float kRayLength = 100;

    void OnCreate() override;
    void OnUpdate() override;

    Ref<Object> marketPlace;
    Ref<NavMeshManager> travelManager;
    LayerMask layerMenu;
};

}  // namespace Velmora
