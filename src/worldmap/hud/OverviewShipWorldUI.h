#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Image;
class Label;
}  // namespace Velmora::Engine

namespace Velmora {

/// The ship's figures, as her present crew can work them.
class OverviewShipWorldUI final : public Component {
public:
    void Load();
    void Unload();
    void UpdateStatsValue();

    VELMORA_FIELDS(_title, _shipHealth, _shipDefense, _shipCrew, _shipLineOfSight, _shipDamage, _shipMovementSpeed,
                   _cargoSpace, _cargoFill)

private:
    Ref<Label> _title, _shipHealth, _shipDefense, _shipCrew, _shipLineOfSight, _shipDamage, _shipMovementSpeed;
    Ref<Label> _cargoSpace;
    Ref<Image> _cargoFill;
};

}  // namespace Velmora
