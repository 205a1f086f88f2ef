#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "foundation/base/Stats.h"
#include "items/rules/BlueprintDataBase.h"

namespace Velmora {

class AestheticColorItem;
class ComboCard;
class FigurineItem;
class RailingItem;
class SailCrestItem;

struct BlueprintsRewardEditorData {
    VELMORA_FIELDS(_useCommonBlueprints, _useRareBlueprints, _useEpicBlueprints)

    bool _useCommonBlueprints = false;
    bool _useRareBlueprints = false;
    bool _useEpicBlueprints = false;
};

/// Which of its pools a chest draws from.
struct ChestRewardEditorData {
    VELMORA_FIELDS(_useEquipmentBlueprints, _useAestheticsItems, _hasComboReward, _equipmentItemsEditor)

    bool _useEquipmentBlueprints = false;
    bool _useAestheticsItems = false;
    bool _hasComboReward = false;
    BlueprintsRewardEditorData _equipmentItemsEditor;
};

/// One tier of a chest's blueprints.
struct ChestEquipmentBlueprints : EquipmentBlueprints {
    /// Null if the tier is empty.
    Blueprint* GetRandomBlueprint() const;

    VELMORA_FIELDS_WITH(EquipmentBlueprints, _resultStat)

    /// The rolls, from 0 to 99, that fall to this tier.
    ResultConstraint _resultStat;
};

struct ChestItemBlueprints {
    /// One roll picks the tier. Null if no tier that is in use covers it.
    Blueprint* GetEquipmentBlueprint(const ChestRewardEditorData& inUse) const;
    std::vector<Blueprint*> GetAllBlueprintsInChest() const;

    VELMORA_FIELDS(_commonBlueprints, _rareBlueprints, _epicBlueprints)

    ChestEquipmentBlueprints _commonBlueprints;
    ChestEquipmentBlueprints _rareBlueprints;
    ChestEquipmentBlueprints _epicBlueprints;
};

struct ChestAestheticItems {
    std::vector<Item*> GetAllAesheticItems() const;
    /// Null if there are none.
    Item* GetAestheticRandomItem() const;

    VELMORA_FIELDS(_crestList, _colorList, _railingTypeList, _figurineList)

    std::vector<SailCrestItem*> _crestList;
    std::vector<AestheticColorItem*> _colorList;
    std::vector<RailingItem*> _railingTypeList;
    std::vector<FigurineItem*> _figurineList;
};

struct ChestReward {
    VELMORA_FIELDS(_chestItemsToUse, _itemBlueprints, _aestheticItems, _chanceEquipmentBlueprints,
                   _chanceAestheticItems)

    ChestRewardEditorData _chestItemsToUse;
    ChestItemBlueprints _itemBlueprints;
    ChestAestheticItems _aestheticItems;
    /// A roll from 0 to 99 must not be above these.
    int _chanceEquipmentBlueprints = 50;
    int _chanceAestheticItems = 50;
};

/// What came out of a chest. Any of the three may be null.
struct ChestRewardResult {
    /// The item that the new blueprint makes.
    Item* _equipmentItemRewards = nullptr;
    Item* _aestheticItemRewards = nullptr;
    ComboCard* _combo = nullptr;
    /// In place of what the player had already.
    int _goldDuplicateItems = 0;
};

/// What winning a level pays.
class LevelReward final : public Asset {
public:
    /// Rolls the chest and puts a new blueprint or cosmetic into the inventory. Gold and card are the caller's to give.
    ChestRewardResult GetChestReward() const;

    VELMORA_FIELDS(_levelGoldReward, _chestItems, _comboCardReward)

    int _levelGoldReward = 0;
    ChestReward _chestItems;
    ComboCard* _comboCardReward = nullptr;
};

}  // namespace Velmora
