#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
class Button;
class Image;
class Label;
class Sprite;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class Blueprint;
class ShipScriptableObject;

/// One owned blueprint in the forge's list, shown by its kind. It lights up while it is the one chosen.
class BlueprintSlot final : public Component {
public:
    void InitializeSlot(Blueprint* blueprint, std::function<void()> action);
    void ChangeHighLightState(bool isOn);

    VELMORA_FIELDS(targetSprite, button, highLight, itemType, itemIcon, hatSprite, suitSprite, swordSprite, gunSprite)

    Blueprint* bluePrint = nullptr;
    const Sprite* targetSprite = nullptr;

private:
    void OnCreate() override;

    Ref<Button> button;
    /// On the cell's own object, so that the next cell chosen can put it out.
    Ref<Image> highLight;
    Ref<Image> itemType, itemIcon;
    const Sprite *hatSprite = nullptr, *suitSprite = nullptr, *swordSprite = nullptr, *gunSprite = nullptr;
};

/// The smith's own screen: every owned blueprint in one list, the chosen one laid out on a scroll, and a craft at the
/// full price, without the forge tab's discount for charisma. Its back button goes to the town.
class ForgeUI final : public Component {
public:
    void Craft();
    bool AttemptToCraft(Blueprint* blueprint);
    void LoadBpType(int unused = 0);
    void ActivateCraftDetails();
    void ClearContainer();

    Blueprint* SelectedBlueprint() const { return selectedBlueprint; }
    const std::vector<Blueprint*>& Blueprints() const { return blueprints; }

    VELMORA_FIELDS(ship, forgeMeister, blueprintIcon, craftButton, equipmentButton, shipAestheticsButton, back,
                   backFromBlueprints, slotHolder, slotHolerParent, slotPrefab, craftingDetailsPanel, typeSelector,
                   detailsName, detailsDescription, detailsCost, itemToCraftIcon, itemToCraftRarity, itemToCraftType,
                   hatSprite, suitSprite, swordSprite, gunSprite)
    VELMORA_HANDLERS(Craft, LoadBpType, ActivateCraftDetails, ClearContainer)

    /// The cell last lit, whichever forge screen lit it.
    static inline Ref<Object> refToLastHighlight;

private:
    void OnStart() override;
    void OpenBlueprints();
    void CloseBlueprints();

    ShipScriptableObject* ship = nullptr;
    Ref<Animator> forgeMeister;
    const Sprite* blueprintIcon = nullptr;
    Ref<Button> craftButton, equipmentButton, shipAestheticsButton, back, backFromBlueprints;
    Ref<Object> slotHolder, slotHolerParent;
    const Template* slotPrefab = nullptr;
    Ref<Object> craftingDetailsPanel, typeSelector;
    Ref<Label> detailsName, detailsDescription, detailsCost;
    Ref<Image> itemToCraftIcon, itemToCraftRarity, itemToCraftType;
    const Sprite *hatSprite = nullptr, *suitSprite = nullptr, *swordSprite = nullptr, *gunSprite = nullptr;

    Blueprint* selectedBlueprint = nullptr;
    std::vector<Blueprint*> blueprints;
};

/// The chosen blueprint's own drawing, name, description and cost, filled in whenever the scroll is shown.
class Scroll final : public Component {
public:
    VELMORA_FIELDS(_name, _description, _cost, _icon, _forgeUIReference)

private:
    void OnEnable() override;

    Ref<Label> _name, _description, _cost;
    Ref<Image> _icon;
    Ref<ForgeUI> _forgeUIReference;
};

}  // namespace Velmora
