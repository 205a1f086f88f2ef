#pragma once

#include "engine/core/Globals.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// The point that the town's camera looks at. It drifts toward whichever target a screen last named.
class CameraMovingAim final : public Component {
public:
    static void ChangeAim(Object* newTarget) { *_currentAimTarget = newTarget; }
    /// The share of the remaining way that is covered in a second.
    static void ChangeAimMovementSpeed(float desiredSpeed) { *_movingSpeed = desiredSpeed; }

    static inline const PerGame<Ref<Object>> _currentAimTarget;
    static inline const PerGame<float> _movingSpeed;

private:
    void OnUpdate() override;
};

}  // namespace Velmora
