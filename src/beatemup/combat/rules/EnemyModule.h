#pragma once

#include "beatemup/combat/rules/CharacterModule.h"

namespace Velmora {

class EnemyCharacterData;

/// The blackboard of whichever enemy is fighting now. All the enemies of a level use it in turn.
class EnemyModule final : public CharacterModule {
public:
    EnemyCharacterData& EnemyData() const;

    /// An enemy may also break off a taunt, or an attack that it is still winding up.
    bool CanPerformAction() const override;
    bool HasArmor(AttackPosition position) const;
    void DamageArmor(AttackPosition position, int damage);

    ComboID _hitByComboID = ComboID::None;
    bool _firstCriticalSlashHit = false;
    bool _secondCriticalSlashHit = false;

    /// A gunshot has struck, whether or not there was armour to break.
    Event<> _onHitArmorBreak;
    /// A new enemy has stepped in.
    Event<> _onResetUI;
};

}  // namespace Velmora
