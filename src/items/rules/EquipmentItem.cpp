/*
 * Looks up an item's stat points and prepares swords for combat. `Initialize` copies the global
 * sword figures into the sword, adds its own bonuses, then fills the two maps;
 * `ApplyAttackEffects` later only reads the effect map.
 */
#include "items/rules/EquipmentItem.h"

#include "beatemup/combat/rules/BeatemupGlobalStats.h"

namespace Velmora {

namespace {

// A stat's kind is its class, so the search stops at the first match: two `Luck` assets of 2 and 3
// points count as 2.
template <class Stat>
int PointsOf(const std::vector<EquippedStat*>& stats) {
    for (const EquippedStat* stat : stats)
        if (dynamic_cast<const Stat*>(stat)) return stat->_points;
    return 0;
}

}  // namespace

int EquipmentItem::Points(EquipmentStatType type) const {
    switch (type) {
        case EquipmentStatType::Luck: return PointsOf<Velmora::Luck>(_equippedStats);
        case EquipmentStatType::Charisma: return PointsOf<Velmora::Charisma>(_equippedStats);
        case EquipmentStatType::Seamanship: return PointsOf<Velmora::Seamanship>(_equippedStats);
    }
    return 0;
}

void SwordItem::Initialize() {
    const BeatemupGlobalStats& stats = BeatemupGlobalStats::Instance();
    // Assigning afresh, rather than adding, is what keeps a repeated call from stacking the
    // bonuses.
    _data._balance._specialAbility = stats._swordEffectStats;
    _data._balance._attackModifiers = stats._swordAttackModifiers;
    CheckIfBonusesAreAdded();
}

void SwordItem::CheckIfBonusesAreAdded() {
    SpecialAbilityData& ability = _data._balance._specialAbility;
    for (const AttackEffectBonus* bonus : _swordAttackEffects) bonus->AddEffectBonus(ability);
    // The map points into this sword's own data, so it sees later changes to the figures.
    _attackEffectsDict[AttackPosition::Legs] = &ability._cripple;
    _attackEffectsDict[AttackPosition::Torso] = &ability._bleed;
    _attackEffectsDict[AttackPosition::Head] = &ability._stun;

    const AttackModifiers& percent = _data._balance._attackModifiers;
    // Percentages become factors: 150 gives 1.5.
    _attackModifiers[AttackType::Slash] = static_cast<float>(percent._slashModifier) / 100.0f;
    _attackModifiers[AttackType::Thrust] = static_cast<float>(percent._thrustModifier) / 100.0f;
    _attackModifiers[AttackType::ThrustWithStep] = static_cast<float>(percent._thrustWithStepModifier) / 100.0f;
}

void SwordItem::ApplyAttackEffects(SwordEffectTarget& target, AttackPosition attackPosition) const {
    if (const auto effect = _attackEffectsDict.find(attackPosition); effect != _attackEffectsDict.end())
        effect->second->OnAttack(target);
}

}  // namespace Velmora
