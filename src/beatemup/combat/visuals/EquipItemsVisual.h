#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Velmora::Engine {
class ModelView;
}  // namespace Velmora::Engine

namespace Velmora {

struct EnemySpawn;

/// A weapon that is either in the hand or at the hips. Its sparks and its trail are inside its object and go with it.
struct WeaponSlotVisual {
    /// Takes it in hand, or puts it away.
    void EquipWeapon(bool equipWeapon) const;
    /// A sword's sparks, a gun's muzzle flash.
    void PlayParticles() const;

    VELMORA_FIELDS(_instance, _equipSlot, _hipsSlot)

    Ref<ModelView> _instance;
    Ref<Object> _equipSlot;
    Ref<Object> _hipsSlot;
};

/// Shows on a fighter's skeleton what it carries.
class EquipItemsVisual : public Component {
public:
    VELMORA_FIELDS(_sword)

    WeaponSlotVisual _sword;
};

/// Dresses and arms the captain with what she has equipped.
class PlayerEquipItemsVisual final : public EquipItemsVisual {
public:
    /// Her weapons start at her hips.
    void EquipAllItems() const;

    VELMORA_FIELDS_WITH(EquipItemsVisual, _gun, _hat, _slotChest)

    WeaponSlotVisual _gun;

private:
    void OnCreate() override { EquipAllItems(); }

    Ref<ModelView> _hat;
    /// Her suit.
    Ref<ModelView> _slotChest;
};

class EnemyEquipItemsVisual final : public EquipItemsVisual {
public:
    /// His sword starts at his hips.
    void EquipItems(const EnemySpawn& enemySpawn) const;
};

}  // namespace Velmora
