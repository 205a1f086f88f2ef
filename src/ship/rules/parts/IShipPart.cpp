/*
 * Changes a part's level and hit points, both kept in `status`, while prices and maximums come
 * from the table row that `Row` gives. An upgrade checks the ship's gold, rewrites `status`, pays,
 * and then lets the subclass react through `OnUpgraded`.
 */
#include "ship/rules/parts/IShipPart.h"

#include <algorithm>

#include "foundation/services/PlayServices.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

std::unique_ptr<IShipPart> IShipPart::GetNextLevelPreview() const {
    if (GetLevel() + 1 >= LevelCount()) return nullptr;
    std::unique_ptr<IShipPart> preview = Copy();
    // The hit points stay those of the current level, so the copy tells nothing about condition.
    ++preview->status._level;
    return preview;
}

void IShipPart::Upgrade() {
    const int level = GetLevel() + 1;
    if (level >= LevelCount()) return;
    ShipModule& ship = ShipModule::Current();
    const PartData& row = Row(level);
    if (ship.Gold.Value() < static_cast<float>(row.cost)) return;

    status = {row.maxHp, level};
    ship.ConsumeGold(row.cost);
    OnUpgraded();
    PlayServices::IncrementAchivementOneStep(UpgradeAchievement());
}

void IShipPart::TakeDamage(int ammount) {
    status._currentHp = std::max(0, status._currentHp - ammount);
}

bool IShipPart::Repair() {
    status._currentHp = GetPartMaxHp();
    return true;
}

void IShipPart::LoadData(const ShipPartSaveData& saved) {
    // The balance may have been lowered since the game was saved.
    status = {std::min(saved._currentHp, Row(saved._level).maxHp), saved._level};
}

int IShipPart::ScaledByCondition(int figure) const {
    // Multiplies before the integer division: 40 at 15 of 60 points gives 600 / 60 = 10, while 15
    // / 60 first would give 0.
    return GetPartMaxHp() == 0 ? 0 : figure * GetPartHp() / GetPartMaxHp();
}

}  // namespace Velmora
