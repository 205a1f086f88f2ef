/*
 * Puts the models of equipped items on a fighter and moves weapons between hand and hips by
 * changing their parent. The captain's items come from the equipment manager, an enemy's sword
 * from his spawn record.
 */
#include "beatemup/combat/visuals/EquipItemsVisual.h"

#include "beatemup/combat/rules/EnemySpawn.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/ModelView.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

/// An item with no model of its own leaves the one that the template shows.
void Wear(ModelView* view, const EquipmentItem* item) {
    // A missing view or an empty slot is passed over too.
    if (view && item && item->_prefab) view->model = item->_prefab;
}

}  // namespace

void WeaponSlotVisual::EquipWeapon(bool equipWeapon) const {
    if (_instance) _instance->Owner().SetParent(equipWeapon ? _equipSlot : _hipsSlot, false);
}

void WeaponSlotVisual::PlayParticles() const {
    // The particles are looked up under the weapon's object, and a weapon without any plays
    // nothing.
    if (auto* particles = _instance ? _instance->Owner().GetInChildren<ParticleSystem>() : nullptr) particles->Play();
}

void PlayerEquipItemsVisual::EquipAllItems() const {
    const EquipmentManager& equipment = ShipModule::Current()._equipmentManager;
    Wear(_sword._instance, equipment.EquippedSword());
    Wear(_gun._instance, equipment.EquippedGun());
    Wear(_hat, equipment.EquippedHat());
    Wear(_slotChest, equipment.EquippedSuit());
    // Both weapons go to the hips slot, whatever parent they had in the template.
    _sword.EquipWeapon(false);
    _gun.EquipWeapon(false);
}

void EnemyEquipItemsVisual::EquipItems(const EnemySpawn& enemySpawn) const {
    const SwordItem* sword =
        ShipModule::Current()._inventory._itemsDataBase.ExtractSwordItemWithEnum(enemySpawn._equippedSword);
    // Wear would leave the template's sword in place, so an enemy whose sword is not found has the
    // model cleared here first.
    if (!sword) _sword._instance->model = nullptr;
    Wear(_sword._instance, sword);
    _sword.EquipWeapon(false);
}

}  // namespace Velmora
