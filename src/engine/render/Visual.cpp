/*
 * Keeps the live set of visuals in step with which are enabled.
 */
#include "engine/render/Visual.h"

#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

void Visual::OnEnable() {
    LiveSet<Visual>::Join(this);
}

void Visual::OnDisable() {
    LiveSet<Visual>::Leave(this);
}

}  // namespace Velmora::Engine
