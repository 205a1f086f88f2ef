#pragma once

#include <memory>
#include <vector>

#include "engine/core/Namespace.h"
#include "foundation/services/AchievementId.h"
#include "ship/rules/parts/PartData.h"

namespace Velmora::Engine {
class Sprite;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

/// One of the ship's five parts: a level in its table, and the hit points that it has left.
class IShipPart {
public:
    virtual ~IShipPart() = default;

    const std::string& GetName() const { return Row(GetLevel())._name; }
    const std::string& GetDescription() const { return Row(GetLevel()).description; }
    int GetPartHp() const { return status._currentHp; }
    int GetPartMaxHp() const { return Row(GetLevel()).maxHp; }
    /// What the upgrade into this level cost. The next one's price is the preview's.
    int GetCost() const { return Row(GetLevel()).cost; }
    int GetLevel() const { return status._level; }
    /// Null if the level has none.
    const Sprite* GetUpgradeIcon() const { return AtLevel(icons); }

    virtual int LevelCount() const = 0;
    /// The part's own figure at its level, whatever its condition.
    virtual int GetComponentStats() const = 0;
    /// Null if the level has none.
    virtual const Template* GetComponentVisuals() const = 0;
    /// A detached copy one level up, to read figures from. Null at the last level.
    std::unique_ptr<IShipPart> GetNextLevelPreview() const;

    /// Pays for the next level, which comes undamaged. Does nothing at the last level or without the gold.
    void Upgrade();
    void TakeDamage(int ammount);
    virtual bool Repair();
    void LoadData(const ShipPartSaveData& saved);

    ShipPartSaveData status;
    /// One for each level.
    std::vector<const Sprite*> icons;

protected:
    /// A figure that falls with the part's hit points.
    int ScaledByCondition(int figure) const;

    template <class T>
    const T* AtLevel(const std::vector<const T*>& list) const {
        return GetLevel() < std::ssize(list) ? list[GetLevel()] : nullptr;
    }

private:
    virtual const PartData& Row(int level) const = 0;
    virtual std::unique_ptr<IShipPart> Copy() const = 0;
    virtual AchievementId UpgradeAchievement() const = 0;
    virtual void OnUpgraded() {}
};

}  // namespace Velmora
