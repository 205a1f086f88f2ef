#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"
#include "items/quarters/CaptainQuarterWrapper.h"
#include "items/rules/ItemIds.h"

namespace Velmora::Engine {
class Image;
class Label;
class SceneLoad;
class Sprite;
class Template;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class ComboCard;
class EquipmentItem;
class ItemDetailedViewUI;
class SequenceGlowChanger;
class StatTooltipOverviewUI;
class TooltipEquippedItemUI;
class TutorialOverlayWrapper;

/// One worn piece of the captain's, framed by its rarity.
class EquipmentSlot final : public Component {
public:
    void Load(EquipmentItem* newItem);
    /// A tap shows the worn piece's card beside the slot.
    void EventTriggerAction();

    VELMORA_FIELDS(kHorizontalOffset, _tooltipEquipped, _equipmentTypeSlot, _commonSlotFrame, _rareSlotFrame,
                   _epicSlotFrame, _itemFrameImage, _itemIcon)
    VELMORA_HANDLERS_WITH(Component, EventTriggerAction)

    EquipmentType _equipmentTypeSlot = EquipmentType::Sword;
    EquipmentItem* _currentItem = nullptr;

private:
    /// How far to the right of the slot the card stands.
    float kHorizontalOffset = 0;
    Ref<TooltipEquippedItemUI> _tooltipEquipped;
    const Sprite *_commonSlotFrame = nullptr, *_rareSlotFrame = nullptr, *_epicSlotFrame = nullptr;
    Ref<Image> _itemFrameImage, _itemIcon;
};

namespace UI {

/// The cabin tab of the ship's menu: what the captain owns of one kind in rows of four, the combo cards, what is worn
/// and the totals it gives.
class CaptainQuarterSubmenu final : public Component {
public:
    static constexpr const char* _captainQuarterSceneName = "05.Captain's quarter";
    static constexpr int kRowLength = 4;

    void Load();
    void Unload();
    void LoadListItems(EquipmentType equipmentType);
    void LoadComboCardSlots();
    void LoadEquipmentSlots();
    void LoadCommonStats();
    void UpdateStats();
    void OnRevealEndAction();

    void SwordToggleAction(bool isOn);
    void GunToggleAction(bool isOn);
    void SuitToggleAction(bool isOn);
    void HatToggleAction(bool isOn);
    void ComboCardToggleAction(bool isOn);
    void StatsToggleAction(bool isOn);

    EquipmentType CurrentType() const { return _currentEquipmentType; }
    const std::vector<EquipmentItem*>& LoadedItems() const { return _loadedItems; }

    VELMORA_FIELDS(_captainQuarterWrapper, _tutorialWrapper, _row, _itemSlotPrefab, _emptySlot, _rareSlotSprite,
                   _epicSlotSprite, _swordToggle, _gunToggle, _suitToggle, _hatToggle, _comboCardToggle, _statsToggle,
                   _statsPanel, _commonStatsParent, _commonStatMeleeDamageText, _commonStatArmorText,
                   _commonStatRangedDamageText, _statDamageText, _statArmorText, _statRangedDamageText,
                   _statBleedDamageText, _statStunDurationText, _statCrippleDurationText, _statLuckText,
                   _statCharismaText, _statSeamanship, _headSlot, _suitSlot, _swordSlot, _gunSlot,
                   _mainScrollViewContent, _scrollViewParent, _itemDetailedView, _statTooltip, _glow,
                   _hiddenDuringReveal, _loadRoom)

private:
    void OnStart() override;
    void OnDestroy() override;

    void EquipmentTab(Toggle& toggle, bool isOn, EquipmentType type, CaptainQuarterWrapper::CaptainQuarterToggle tab,
                      UISounds sound, bool playSound = true);
    void CommonTabStep();
    void RaiseTab(CaptainQuarterWrapper::CaptainQuarterToggle tab);
    void CloseDetails();
    Object& HiddenDuringReveal() const;

    CaptainQuarterWrapper* _captainQuarterWrapper = nullptr;
    TutorialOverlayWrapper* _tutorialWrapper = nullptr;
    const Template *_row = nullptr, *_itemSlotPrefab = nullptr, *_emptySlot = nullptr;
    const Sprite *_rareSlotSprite = nullptr, *_epicSlotSprite = nullptr;
    Ref<Toggle> _swordToggle, _gunToggle, _suitToggle, _hatToggle, _comboCardToggle, _statsToggle;
    Ref<Object> _statsPanel, _commonStatsParent;
    Ref<Label> _commonStatMeleeDamageText, _commonStatArmorText, _commonStatRangedDamageText;
    Ref<Label> _statDamageText, _statArmorText, _statRangedDamageText, _statBleedDamageText, _statStunDurationText,
        _statCrippleDurationText, _statLuckText, _statCharismaText, _statSeamanship;
    Ref<EquipmentSlot> _headSlot, _suitSlot, _swordSlot, _gunSlot;
    Ref<Object> _mainScrollViewContent, _scrollViewParent;
    Ref<ItemDetailedViewUI> _itemDetailedView;
    Ref<StatTooltipOverviewUI> _statTooltip;
    /// Runs once in a game, at the end of the first reveal.
    Ref<SequenceGlowChanger> _glow;
    /// The whole ship's menu, hidden while the room's camera moves in.
    Ref<Object> _hiddenDuringReveal;
    /// Without the room the menu opens at once over the ship.
    bool _loadRoom = false;

    std::shared_ptr<SceneLoad> _scene;
    std::vector<EquipmentItem*> _loadedItems;
    std::vector<ComboCard*> _loadedCards;
    EquipmentType _currentEquipmentType = EquipmentType::Sword;
    bool _lastSelectedCombo = false;
    bool _playSound = true;
    bool _isLoaded = false;
};

}  // namespace UI
}  // namespace Velmora
