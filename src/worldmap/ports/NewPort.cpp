#include "worldmap/ports/NewPort.h"

#include "engine/physics/Collider.h"

namespace Velmora {

void NewPort::SetInteractibilityStatus(bool status) {
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->SetEnabled(status);
}

}  // namespace Velmora
