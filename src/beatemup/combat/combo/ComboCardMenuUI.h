#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Dropdown;
}

namespace Velmora {

/// Picks which kind of combo card is saved as the equipped one. In a fight every unlocked card can be drawn anyway.
class ComboCardMenuUI final : public Component {
public:
    VELMORA_FIELDS(_comboCardSelector)

private:
    void OnStart() override;
    void EquipComboCard() const;

    Ref<Dropdown> _comboCardSelector;
};

}  // namespace Velmora
