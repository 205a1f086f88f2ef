#pragma once

#include "beatemup/level/objects/IInteractable.h"
#include "engine/scene/Component.h"

namespace Velmora {

class vItemCollection_Velmora;

/// The chest at the end of a level. It opens only from its left.
class ChestInteractable final : public Component, public IInteractable {
public:
    static constexpr const char* kCantOpenMessage = "Can't open from this side";

    void Interact(InteractableHandler* controller) override;

    VELMORA_FIELDS(_vItemCollection_Velmora)

private:
    Ref<vItemCollection_Velmora> _vItemCollection_Velmora;
};

}  // namespace Velmora
