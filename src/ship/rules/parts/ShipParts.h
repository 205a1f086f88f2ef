/*
 * Gives each kind of part its concrete class, on a template base that reads rows from the table in
 * `upgrades`. The base supplies the row, level count, copy and achievement that `IShipPart` asks
 * for, and the classes add their looks and effective figures. `upgrades` must be set before a part
 * is asked for anything from its table. The hold also owns the cargo, whose containers follow its
 * level and its repairs.
 */
#pragma once

#include "ship/rules/parts/IShipPart.h"
#include "ship/rules/parts/PartTables.h"
#include "ship/rules/parts/ResourceCargo.h"

namespace Velmora {

/// Ties a kind of part to its table and to the achievement that its upgrades advance.
template <class Part, class Table, AchievementId kAchievement>
class TabledPart : public IShipPart {
public:
    // A level outside the table throws `std::out_of_range` here and in `Row`.
    const auto& CurrentLevel() const { return upgrades->balance.levels.at(GetLevel()); }
    int LevelCount() const override { return static_cast<int>(upgrades->balance.levels.size()); }
    int GetComponentStats() const override { return CurrentLevel().Stat(); }

    VELMORA_FIELDS(icons, upgrades)

    Table* upgrades = nullptr;

private:
    // With a private constructor and `Part` as the friend, a class cannot derive from another
    // part's base by mistake, which the cast in `Copy` relies on.
    TabledPart() = default;
    friend Part;

    const PartData& Row(int level) const override { return upgrades->balance.levels.at(level); }
    // The copy has its own `status` but shares the table, so raising its level leaves the real
    // part alone.
    std::unique_ptr<IShipPart> Copy() const override { return std::make_unique<Part>(static_cast<const Part&>(*this)); }
    AchievementId UpgradeAchievement() const override { return kAchievement; }
};

class Sail final : public TabledPart<Sail, SO_Sails, achievement_wind_catcher> {
public:
    // Speed 40 at 30 of 60 hit points gives 20.
    int Speed() const { return ScaledByCondition(CurrentLevel().speed); }
    /// Sails change their cloth, not their shape.
    const Template* GetComponentVisuals() const override { return nullptr; }
    const Sprite* GetComponentVisualsTexture() const { return AtLevel(upgrades->sailVisuals); }
};

class Hull final : public TabledPart<Hull, SO_Hull, achievement_hard_as_rock> {
public:
    // Lost hit points do not lower the defense, unlike speed and line of sight.
    int Defense() const { return CurrentLevel().defense; }
    const Template* GetComponentVisuals() const override { return AtLevel(upgrades->hullVisuals); }
};

class Cannon final : public TabledPart<Cannon, SO_Cannons, achievement_quite_a_kick> {
public:
    // Damage stays whole while hit points fall; a level whose maximum is 0 gives none.
    int Damage() const { return GetPartMaxHp() == 0 ? 0 : CurrentLevel().damage; }
    const Template* GetComponentVisuals() const override { return AtLevel(upgrades->cannonVisuals); }
};

class CrowNest final : public TabledPart<CrowNest, SO_CrowNest, achievement_i_see_you> {
public:
    int LineOfSight() const { return ScaledByCondition(CurrentLevel().lineOfSight); }
    const Template* GetComponentVisuals() const override { return AtLevel(upgrades->crowNestVisuals); }
};

class Hold final : public TabledPart<Hold, SO_Hold, achievement_barque> {
public:
    const Template* GetComponentVisuals() const override { return AtLevel(upgrades->holdVisual); }

    /// Also brings back lost containers.
    bool Repair() override {
        // The cargo recorded in a lost container was kept, so it counts again from here on.
        for (int index = 0; index < std::ssize(_cargo._slot); ++index) _cargo.EnableSlot(index);
        return IShipPart::Repair();
    }

    VELMORA_FIELDS_WITH(TabledPart, _cargo)

    ResourceCargo _cargo;

private:
    // `Upgrade` has already raised the level when it calls this, so `CurrentLevel` is the new row.
    void OnUpgraded() override { _cargo.SetNumberOfSlots(CurrentLevel()); }
};

}  // namespace Velmora
