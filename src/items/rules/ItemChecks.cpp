/*
 * Registers three named checks that read the loaded content and log an error for each fault they
 * meet instead of throwing, so one run can report several. The catalogue check goes through items,
 * blueprints and combo cards with the shared helpers above it. The discount check builds on
 * `MostPointsOf`, and the starting gear check compares what new users wear with what they own. The
 * current `ShipModule` supplies the catalogues and the discount rate, so it must be set up before
 * these functions run.
 */
#include "items/rules/ItemChecks.h"

#include "beatemup/combat/rules/ComboCardDatabase.h"
#include "engine/scene/ContentChecks.h"
#include "foundation/save/PlayerProgress.h"
#include "items/rules/Blueprint.h"
#include "items/rules/BlueprintDataBase.h"
#include "items/rules/ById.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {

namespace {

// Counts the entries for each value of the id enum, so a missing item (0) and a duplicate (2 or
// more) are both reported. The id type comes from `decltype`, which never evaluates `front()`, so
// an empty catalogue is allowed and reports all its ids. A value named `None` is exempt.
template <class T>
void RequireOneOfEachId(const std::vector<T*>& catalogue, std::string_view what) {
    using Id = decltype(catalogue.front()->ID());
    for (const Id id : EnumValues<Id>())
        if (EnumName(id) != "None" && std::ranges::count(catalogue, id, &T::ID) != 1)
            LogError("the catalogue needs exactly one {} for {}", what, EnumName(id));
}

// Sail crests and colours get only these checks; the other kinds reach them through
// `CheckModelledItems`.
void CheckItems(const auto& catalogue) {
    RequireOneOfEachId(catalogue, "item");
    for (const Item* item : catalogue)
        if (item->Name().empty() || item->Description().empty() || !item->Icon().icon)
            LogError("{} needs a name, a description and an icon", item->AssetName());
}

/// For the kinds that are seen in the world.
void CheckModelledItems(const auto& catalogue, auto model) {
    CheckItems(catalogue);
    for (const auto* item : catalogue) {
        // This matches the item itself too, so a count of 1 means that it is unique. If two hats
        // share an icon, both count 2 and both are reported.
        const auto looksTheSame = [&](const auto* other) {
            return other->*model == item->*model || other->Icon().icon == item->Icon().icon;
        };
        if (!(item->*model) || std::ranges::count_if(catalogue, looksTheSame) > 1)
            LogError("{} needs a model and an icon of its own", item->AssetName());
    }
}

void CheckBlueprints(const auto& catalogue) {
    RequireOneOfEachId(catalogue, "blueprint");
    for (const Blueprint* blueprint : catalogue)
        if (blueprint->_balance._cost <= 0) LogError("{} needs a cost", blueprint->AssetName());
}

void CheckCatalogues() {
    const InventoryManager& inventory = ShipModule::Current()._inventory;
    const ItemDatabase& items = inventory._itemsDataBase;
    CheckModelledItems(items._hats->hats, &EquipmentItem::_prefab);
    CheckModelledItems(items._suits->suits, &EquipmentItem::_prefab);
    CheckModelledItems(items._swords->swords, &EquipmentItem::_prefab);
    CheckModelledItems(items._guns->guns, &EquipmentItem::_prefab);
    CheckItems(items._sailCrests->sailCrests);
    CheckModelledItems(items._figurines->figurines, &FigurineItem::_figurinePrefab);
    CheckModelledItems(items._railings->railings, &RailingItem::_prefab);
    CheckItems(items._colors->_aestheticColors);

    const EquipmentBlueprints& blueprints = inventory._blueprintsDataBase->_equipmentBlueprints;
    CheckBlueprints(blueprints._hats);
    CheckBlueprints(blueprints._suits);
    CheckBlueprints(blueprints._swords);
    CheckBlueprints(blueprints._guns);

    // These two combos must each have at least one unlocked card and a maximum rank of 1 or more.
    const ComboCardDatabase& cards = *inventory._comboCardDatabase;
    for (const ComboID id : {ComboID::Gunshot, ComboID::Critical})
        if (cards.GetUnlockedCards(id).empty() || cards.GetComboMaxRank(id) < 1)
            LogError("the combo {} needs a card and a level", EnumName(id));
}

void CheckDiscount() {
    // The highest total of charisma points times the percentage per point. At 5 percent a point,
    // 20 points give 100 and pass, while 21 give 105 and are reported.
    const int percent =
        MostPointsOf(EquipmentStatType::Charisma) * ShipModule::Current()._equipmentManager._charismaPointPercentage;
    if (percent > 100) LogError("the most charming outfit takes {} percent off a price", percent);
}

void CheckStartingGear() {
    for (const SO_NewUser* user : Assets::All<SO_NewUser>()) {
        // The binding goes by member order, so equipment has to stay ahead of cosmetics in the
        // saved struct.
        const auto& [gear, cosmetics] = user->_playerNew._inventoryData;
        const EquippedItemIDs& worn = user->_playerNew._equippedItems;
        // Equipment has no id for an empty slot. A slot left at its default holds the first id,
        // such as `PiratesShade`, and that must be owned as well.
        if (!Contains(gear._hatIDs, worn._hatSlot) || !Contains(gear._suitIDs, worn._suitSlot) ||
            !Contains(gear._swordIDs, worn._swordSlot) || !Contains(gear._gunIDs, worn._gunSlot))
            LogError("{} wears something that it does not own", user->AssetName());

        const EquippedShipAesthetics& look = user->_playerNew._equippedShipAesthetics;
        for (const AestheticColors color : {look._sailColor, look._hullColor, look._crestColor, look._railingColor})
            if (!Contains(cosmetics._colorsIDs, color))
                LogError("{} does not own its colour {}", user->AssetName(), EnumName(color));
    }
}

}  // namespace

int MostPointsOf(EquipmentStatType type) {
    const auto best = [type](const auto& catalogue) {
        // Starting from 0 means that an empty catalogue, or one with only negative points, adds
        // nothing to the sum.
        int points = 0;
        for (const EquipmentItem* item : catalogue) points = std::max(points, item->Points(type));
        return points;
    };
    const ItemDatabase& items = ShipModule::Current()._inventory._itemsDataBase;
    // An outfit has one item of each kind, so the best of each are added: 3, 5, 0 and 2 make 10.
    return best(items._hats->hats) + best(items._suits->suits) + best(items._swords->swords) + best(items._guns->guns);
}

void AddItemChecks(ContentChecks& checks) {
    checks.Add("item catalogues", CheckCatalogues);
    checks.Add("discounts", CheckDiscount);
    checks.Add("starting gear", CheckStartingGear);
}

}  // namespace Velmora
