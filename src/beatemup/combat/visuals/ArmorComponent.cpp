/*
 * Shows or hides the objects of each armour piece to match its state. Before the fight the state
 * is worked out from the enemy's own spawn record, and during it from the shared enemy module.
 */
#include "beatemup/combat/visuals/ArmorComponent.h"

#include "beatemup/combat/fighter/EnemyController.h"
#include "beatemup/combat/rules/EnemyCharacterData.h"
#include "engine/effects/ParticleSystem.h"

namespace Velmora {

void ArmorComponent::OnStart() {
    const Ref controller = Owner().Get<EnemyController>();
    const EnemySpawn& enemy = controller->_enemyData;
    // Built locally because the module's data may still describe another enemy.
    EnemyArmorParts parts;
    parts.Copy(BeatemupGlobalStats::Instance().ExtractArmorStats(enemy), enemy);
    Show(parts);
    // A boss who was made and sent in within one frame is fighting already.
    SetEnabled(controller->IsEnabled());
}

void ArmorComponent::OnEnable() {
    _enemyModule->_onHitArmorBreak.Add(this, &ArmorComponent::Break);
    // The module speaks for this enemy once his controller is enabled, and not before.
    if (Ref(Owner().Get<EnemyController>())->IsEnabled()) Show(_enemyModule->EnemyData()._armorParts);
}

void ArmorComponent::OnDisable() {
    _enemyModule->_onHitArmorBreak.Remove(this);
}

void ArmorComponent::Break() {
    // An object still showing while its armour is gone marks a piece that broke just now. Show
    // must follow the loop, since hiding the objects first would lose that sign and no effect
    // would play.
    for (const auto& [position, effect] : _breakEffects)
        if (_armorVisuals.at(position).front()->IsActive() && !_enemyModule->HasArmor(position)) effect->Play();
    Show(_enemyModule->EnemyData()._armorParts);
}

void ArmorComponent::Show(const EnemyArmorParts& parts) const {
    for (const auto& [position, objects] : _armorVisuals)
        for (const Ref<Object>& object : objects) object->SetActive(parts.Part(position).HasArmor());
}

}  // namespace Velmora
