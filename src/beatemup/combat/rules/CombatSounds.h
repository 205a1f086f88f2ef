#pragma once

#include "beatemup/combat/rules/CombatIds.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

/// Plays the sound that stands for an attack type in a run of three tags, given the first of them, the slash's.
template <class Tag>
void PlayAttackSound(Tag slashSound, AttackType type) {
    AudioManager::Instance().PlaySound(static_cast<Tag>(static_cast<int>(slashSound) + static_cast<int>(type)));
}

}  // namespace Velmora
