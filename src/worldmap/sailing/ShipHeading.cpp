/*
 * Turns the ship's sprite to face its east or west motion and rocks it along a sine wave.
 */
#include "worldmap/sailing/ShipHeading.h"

#include "engine/navigation/NavAgent.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteView.h"

namespace Velmora {

void ShipHeading::OnLateUpdate() {
    // With no eastward or westward motion, the last facing is kept.
    if (const float eastward = _agent->Velocity().x; eastward != 0) _sprite->flipX = eastward < 0;
    const auto swell = static_cast<float>(std::sin(Time::Now() * 2 * kPi / _rockSeconds));
    _sprite->Owner().SetLocalRotation(AngleAxis(swell * _rockDegrees, kUp));
}

}  // namespace Velmora
