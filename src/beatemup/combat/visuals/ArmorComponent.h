#pragma once

#include <map>
#include <vector>

#include "beatemup/combat/rules/CombatIds.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class ParticleSystem;
}

namespace Velmora {

class EnemyModule;
struct EnemyArmorParts;

/// Shows those pieces of a boss's armour that he wears and that no gunshot has broken yet.
/// It starts enabled, to dress him while he waits; after that his controller enables it when he fights.
class ArmorComponent final : public Component {
public:
    VELMORA_FIELDS(_enemyModule, _armorVisuals, _breakEffects)

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Break();
    void Show(const EnemyArmorParts& parts) const;

    EnemyModule* _enemyModule = nullptr;
    /// The objects that make up each piece.
    std::map<AttackPosition, std::vector<Ref<Object>>> _armorVisuals;
    /// Played as a piece comes off.
    std::map<AttackPosition, Ref<ParticleSystem>> _breakEffects;
};

}  // namespace Velmora
