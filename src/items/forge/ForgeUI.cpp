/*
 * Runs the smith's screen: a list of blueprint cells, a details panel and a craft button, tied
 * together by selectedBlueprint. Opening the list makes LoadBpType build a cell per owned
 * blueprint; a tap on a cell stores the choice, fills the panel and lights the cell. Craft then
 * spends the gold, forges, saves and builds the list again. The scroll inside the panel reads the
 * same choice as it is enabled, so the choice has to be set before the panel is shown.
 */
#include "items/forge/ForgeUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/flow/DataSceneManager.h"
#include "items/rules/Blueprint.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

// A null blueprint is of no kind, since a dynamic_cast of null gives null.
template <class T>
bool Is(const Blueprint* blueprint) {
    return dynamic_cast<const T*>(blueprint) != nullptr;
}

}  // namespace

void BlueprintSlot::OnCreate() {
    // A button already set in the fields wins over the cell's own.
    if (!button) button = Owner().Get<Button>();
}

// targetSprite must be set before this call, because it is drawn here; LoadBpType does so.
void BlueprintSlot::InitializeSlot(Blueprint* blueprint, std::function<void()> action) {
    bluePrint = blueprint;
    ChangeHighLightState(false);
    // The old cell goes dark before the action runs, because the action points refToLastHighlight
    // at this cell. The other way round, the cell just lit would be put out. A second tap on the
    // same cell turns it off and on again.
    button->onClick.Add(this, [action = std::move(action)] {
        if (Object* last = ForgeUI::refToLastHighlight.Get())
            if (Image* image = last->Get<Image>()) image->SetEnabled(false);
        action();
    });
    itemIcon->SetSprite(targetSprite);
    // A blueprint of none of the four kinds keeps the sprite the template came with.
    if (Is<Blueprint_Hat>(blueprint)) itemType->SetSprite(hatSprite);
    if (Is<Blueprint_Suit>(blueprint)) itemType->SetSprite(suitSprite);
    if (Is<Blueprint_Sword>(blueprint)) itemType->SetSprite(swordSprite);
    if (Is<Blueprint_Gun>(blueprint)) itemType->SetSprite(gunSprite);
}

void BlueprintSlot::ChangeHighLightState(bool isOn) {
    highLight->SetEnabled(isOn);
}

void ForgeUI::OnStart() {
    // Craft has to run while the choice still stands; the panel closes whether or not the gold was
    // enough.
    craftButton->onClick.Add(this, [this] {
        Craft();
        craftingDetailsPanel->SetActive(false);
        if (forgeMeister) forgeMeister->SetTrigger("Hammering");
    });
    equipmentButton->onClick.Add(this, &ForgeUI::OpenBlueprints);
    shipAestheticsButton->onClick.Add(this, &ForgeUI::OpenBlueprints);
    back->onClick.Add(this, [] { DataSceneManager::Instance()->LoadScene(Scenes::Town); });
    backFromBlueprints->onClick.Add(this, &ForgeUI::CloseBlueprints);
}

void ForgeUI::OpenBlueprints() {
    typeSelector->SetActive(false);
    back->Owner().SetActive(false);
    backFromBlueprints->Owner().SetActive(true);
    slotHolerParent->SetActive(true);
    ClearContainer();
    LoadBpType();
}

void ForgeUI::CloseBlueprints() {
    // With the choice gone, AttemptToCraft refuses and Scroll leaves its labels alone until
    // another cell is tapped.
    selectedBlueprint = nullptr;
    ClearContainer();
    backFromBlueprints->Owner().SetActive(false);
    slotHolerParent->SetActive(false);
    craftingDetailsPanel->SetActive(false);
    back->Owner().SetActive(true);
    typeSelector->SetActive(true);
}

void ForgeUI::ClearContainer() {
    slotHolder->DestroyChildren();
}

// The argument is ignored and all kinds are listed: guns, hats, suits, then swords. With two guns
// and one hat, the guns are Blueprint0 and Blueprint1 and the hat is Blueprint2. The pointers are
// copied into blueprints, so a later change to the inventory shows up here after the next call.
void ForgeUI::LoadBpType(int) {
    ClearContainer();
    const BlueprintLists& owned = ship->module._inventory._blueprints;
    blueprints.clear();
    blueprints.insert(blueprints.end(), owned._gunItems.begin(), owned._gunItems.end());
    blueprints.insert(blueprints.end(), owned._hatItems.begin(), owned._hatItems.end());
    blueprints.insert(blueprints.end(), owned._suitItems.begin(), owned._suitItems.end());
    blueprints.insert(blueprints.end(), owned._swordItems.begin(), owned._swordItems.end());
    for (int index = 0; Blueprint * blueprint : blueprints) {
        Object& cell = Instantiate(slotPrefab, slotHolder);
        // Named by place, so that a script can find a cell.
        cell.SetName(fmt::format("Blueprint{}", index++));
        auto* slot = cell.Get<BlueprintSlot>();
        // Stops with the template's name, where the next line would otherwise write through null.
        if (!slot) throw Error("the template {} has no BlueprintSlot", slotPrefab->Name());
        slot->targetSprite = blueprintIcon;
        slot->InitializeSlot(blueprint, [this, slot, blueprint] {
            // Set first, as ActivateCraftDetails and the scroll it wakes both read it.
            selectedBlueprint = blueprint;
            ActivateCraftDetails();
            refToLastHighlight = &slot->Owner();
            slot->ChangeHighLightState(true);
        });
    }
}

void ForgeUI::ActivateCraftDetails() {
    // Shown afresh, so that the scroll inside takes the blueprint chosen now.
    craftingDetailsPanel->SetActive(false);
    craftingDetailsPanel->SetActive(true);
    // With nothing chosen the panel still opens, with its last texts.
    if (!selectedBlueprint) return;
    const BlueprintBalance& data = selectedBlueprint->_balance;
    detailsName->SetText(data._name);
    detailsDescription->SetText(data._description);
    detailsCost->SetText(std::to_string(data._cost));
    const EquipmentItem& item = *selectedBlueprint->GetItem();
    itemToCraftIcon->SetSprite(item.Icon().icon);
    // Turns 0 to 255 into 0 to 1. The cast comes before the division, as whole numbers would drop
    // the fraction: 114 / 255 would be 0 and not about 0.45.
    const auto shade = [](int red, int green, int blue) {
        return Color(static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255, 1);
    };
    switch (item.Rarity()) {
        case ItemRarity::Legendary: itemToCraftRarity->SetColor(shade(192, 0, 255)); break;
        case ItemRarity::Rare: itemToCraftRarity->SetColor(shade(0, 114, 255)); break;
        case ItemRarity::Common: itemToCraftRarity->SetColor(shade(79, 149, 81)); break;
    }
    if (Is<Blueprint_Hat>(selectedBlueprint))
        itemToCraftType->SetSprite(hatSprite);
    else if (Is<Blueprint_Gun>(selectedBlueprint))
        itemToCraftType->SetSprite(gunSprite);
    else if (Is<Blueprint_Suit>(selectedBlueprint))
        itemToCraftType->SetSprite(suitSprite);
    else if (Is<Blueprint_Sword>(selectedBlueprint))
        itemToCraftType->SetSprite(swordSprite);
}

// Gold is taken before Forge runs, so a refused payment forges nothing. A null blueprint counts as
// a failed craft and costs nothing.
bool ForgeUI::AttemptToCraft(Blueprint* blueprint) {
    if (!blueprint) return false;
    if (!ShipModule::Current().ConsumeGold(blueprint->_balance._cost)) {
        LogInfo("Not Enought Gold For: {}", blueprint->_balance._name);
        return false;
    }
    blueprint->Forge(ship->module._inventory);
    return true;
}

void ForgeUI::Craft() {
    // A refused craft keeps the choice, so it can be tried again.
    if (AttemptToCraft(selectedBlueprint)) selectedBlueprint = nullptr;
    ShipModule::SaveData();
    // Fresh cells show what is owned after Forge, and they start unlit.
    LoadBpType();
}

void Scroll::OnEnable() {
    const Blueprint* blueprint = _forgeUIReference ? _forgeUIReference->SelectedBlueprint() : nullptr;
    // The labels keep what they last showed.
    if (!blueprint) return;
    _name->SetText(blueprint->_balance._name);
    _description->SetText("Description: " + blueprint->_balance._description);
    _cost->SetText(std::to_string(blueprint->_balance._cost));
    _icon->SetSprite(blueprint->_icon);
}

}  // namespace Velmora
