#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// While it is live, the models in and below its targets glow. So an object that bears one is a switch for the glow.
class Highlight final : public Component {
public:
    VELMORA_FIELDS(_targets, _strength)

private:
    void OnEnable() override { Show(_strength); }
    void OnDisable() override { Show(0); }
    /// Keeps up with models that are added to the targets later.
    void OnLateUpdate() override { Show(_strength); }
    void Show(float glow) const;

    std::vector<Ref<Object>> _targets;
    float _strength = 0.6f;
};

}  // namespace Velmora::Engine
