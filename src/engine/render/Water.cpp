/*
 * Counts a sheet of water among the live ones while enabled.
 */
#include "engine/render/Water.h"

#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

void Water::OnEnable() {
    LiveSet<Water>::Join(this);
}

void Water::OnDisable() {
    LiveSet<Water>::Leave(this);
}

}  // namespace Velmora::Engine
