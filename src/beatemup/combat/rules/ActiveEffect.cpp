/*
 * Ends stuns and bleeds, and drives a bleed from tick to tick through the events of its target.
 */
#include "beatemup/combat/rules/ActiveEffect.h"

namespace Velmora {

// The finish event is raised even if no stun was running.
void ActiveStun::Reset(CharacterModule& target) {
    ActiveEffect::Reset(target);
    EffectAtEndTimer(target);
}

void ActiveBleed::Reset(CharacterModule& target) {
    ActiveEffect::Reset(target);
    _data._numberOfTicks = 0;
    target._isBleeding = false;
}

void ActiveBleed::EffectAtStartTimer(CharacterModule& target) {
    target._onBleedActivate.Raise(_data);
    --_data._numberOfTicks;
}

void ActiveBleed::EffectAtEndTimer(CharacterModule& target) {
    // Ticks that take no time all fall at once.
    while (!IsRunning()) {
        target._onBleedDamage.Raise(_data);
        if (!target._isBleeding) {
            target._onBleedFinished.Raise(_data);
            return;
        }
        --_data._numberOfTicks;
        _activeTimer = _data._durationPerTick;
        // With 3 ticks, the start leaves 2 and the first two timers leave 1 and 0. The third deals
        // the last damage and finishes, which makes 3 wounds, provided `_isBleeding` was true when
        // the first timer ended.
        target._isBleeding = _data._numberOfTicks > 0;
    }
}

}  // namespace Velmora
