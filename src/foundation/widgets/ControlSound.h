#pragma once

#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"

namespace Velmora {

/// Plays a sound whenever the player works the button, toggle or drop-down on its object.
class ControlSound final : public Component {
public:
    VELMORA_FIELDS(_sound)

private:
    void OnCreate() override;

    /// None, for a control whose handler plays its own.
    std::optional<UISounds> _sound;
};

}  // namespace Velmora
