/*
 * Runs a panel's glow on the first visit, and sets the caller's flag before saving so the visit is
 * stored.
 */
#include "ship/menu/FirstVisit.h"

#include "foundation/widgets/SequenceGlowChanger.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void MarkFirstVisit(bool& visited, const Ref<SequenceGlowChanger>& glow) {
    if (visited) return;
    if (glow) glow->TriggerSequence();
    visited = true;
    ShipModule::SaveData();
}

}  // namespace Velmora
