#pragma once

#include "beatemup/level/objects/IInteractable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/sound/AudioTags.h"

namespace Velmora {

/// A barrel or a box that the player smashes with her sword, and that may leave something behind.
class DestructableDrop final : public Component, public IInteractable {
public:
    static constexpr float kDestructionRange = 1.5f;

    void Interact(InteractableHandler* controller) override;

    VELMORA_FIELDS(_fracturedMelee, _dropTemplate, _destroyTime, _destroyedSFX)

private:
    void ObjectDestroy(const Object& player);

    const Template* _fracturedMelee = nullptr;
    const Template* _dropTemplate = nullptr;
    /// Seconds for which the pieces stay.
    float _destroyTime = 3;
    SFXSounds _destroyedSFX = SFXSounds::BreakBarrel;
    /// From the start of the blow.
    bool _destroyed = false;
};

}  // namespace Velmora
