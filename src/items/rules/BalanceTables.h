#pragma once

#include <vector>

#include "foundation/base/BuildScriptTemplate.h"
#include "items/rules/Blueprint.h"
#include "items/rules/ItemDatabase.h"

// Tables in which a designer can keep the figures of all items side by side. The game reads the items themselves.
namespace Velmora {

struct ItemBalanceClass {
    VELMORA_FIELDS(_hatBalances, _suitBalances, _swordBalances, _gunBalances)

    std::vector<HatItemData> _hatBalances;
    std::vector<SuitItemData> _suitBalances;
    std::vector<SwordItemData> _swordBalances;
    std::vector<GunItemData> _gunBalances;
};

class SO_ItemBalance final : public BuildScriptTemplate<ItemBalanceClass> {
public:
    VELMORA_FIELDS_WITH(BuildScriptTemplate, _database)

    ItemDatabase _database;
};

struct BlueprintBalance_Equipment {
    VELMORA_FIELDS(_hats, _suits, _swords, _guns)

    std::vector<BlueprintBalanceRow<Hats>> _hats;
    std::vector<BlueprintBalanceRow<Suits>> _suits;
    std::vector<BlueprintBalanceRow<Swords>> _swords;
    std::vector<BlueprintBalanceRow<Guns>> _guns;
};

class SO_BlueprintBalance_Equipment final : public BuildScriptTemplate<BlueprintBalance_Equipment> {
public:
    /// Gives every id a row, in order and named after it. Costs, descriptions and surplus rows stay.
    void ElementsRename() override {
        NameRows(balance._hats);
        NameRows(balance._suits);
        NameRows(balance._swords);
        NameRows(balance._guns);
    }

private:
    template <class TEnum>
    static void NameRows(std::vector<BlueprintBalanceRow<TEnum>>& rows) {
        const std::vector<TEnum> ids = EnumValues<TEnum>();
        if (rows.size() < ids.size()) rows.resize(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            rows[i]._id = ids[i];
            rows[i]._name = EnumName(ids[i]);
        }
    }
};

}  // namespace Velmora
