#pragma once

#include "engine/core/Ref.h"

namespace Velmora {

class SequenceGlowChanger;

/// The first time a save opens one of the ship's panels, its glow runs once and the save remembers the visit.
void MarkFirstVisit(bool& visited, const Ref<SequenceGlowChanger>& glow);

}  // namespace Velmora
