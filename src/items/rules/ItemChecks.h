#pragma once

#include "engine/core/Namespace.h"

namespace Velmora::Engine {
struct ContentChecks;
}

namespace Velmora {

enum class EquipmentStatType;

/// What the inventory, the forge and the cosmetics take for granted in their content.
void AddItemChecks(ContentChecks& checks);

/// The most points of a stat that any outfit gives.
int MostPointsOf(EquipmentStatType type);

}  // namespace Velmora
