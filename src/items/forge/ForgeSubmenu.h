#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"
#include "items/rules/ItemIds.h"

namespace Velmora::Engine {
class SceneLoad;
class Sprite;
class Template;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class Blueprint;
class BlueprintDetailedView;
class ForgeWrapper;
class SequenceGlowChanger;
class TutorialOverlayWrapper;

namespace UI {

/// The forge tab of the ship's menu: the owned blueprints of one kind in rows of four, over the smithy's room.
class ForgeSubmenu final : public Component {
public:
    static constexpr const char* _forgeSceneName = "06.Forge";
    static constexpr int kRowLength = 4;
    static constexpr int kQuestProgressIncrement = 1;

    void Load();
    void Unload();
    void LoadListItems(EquipmentType type);

    void SwordToggleAction(bool isOn);
    void GunToggleAction(bool isOn);
    void SuitToggleAction(bool isOn);
    void HatToggleAction(bool isOn);

    EquipmentType CurrentType() const { return currentType; }
    const std::vector<Blueprint*>& LoadedItems() const { return loadedItems; }

    VELMORA_FIELDS(_tutorialWrapper, _forgeWrapper, _itemSlotPrefab, _blueprintIcon, _rareSlotSprite, _epicSlotSprite,
                   _swordToggle, _gunToggle, _suitToggle, _hatToggle, _row, _emptySlot, _mainScrollViewContent,
                   _scrollViewParent, _blueprintDetailedView, _glow, _hiddenDuringReveal)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void Tab(Toggle& toggle, bool isOn, EquipmentType type, UISounds sound, bool playSound = true);
    void OnRevealEnd();
    Object& HiddenDuringReveal() const;
    void CloseDetails();
    void OpenDetails(const Blueprint* blueprint);

    TutorialOverlayWrapper* _tutorialWrapper = nullptr;
    ForgeWrapper* _forgeWrapper = nullptr;
    const Template* _itemSlotPrefab = nullptr;
    const Sprite *_blueprintIcon = nullptr, *_rareSlotSprite = nullptr, *_epicSlotSprite = nullptr;
    Ref<Toggle> _swordToggle, _gunToggle, _suitToggle, _hatToggle;
    const Template *_row = nullptr, *_emptySlot = nullptr;
    Ref<Object> _mainScrollViewContent, _scrollViewParent;
    Ref<BlueprintDetailedView> _blueprintDetailedView;
    /// Runs once in a game, at the end of the first reveal.
    Ref<SequenceGlowChanger> _glow;
    /// The whole ship's menu, so that it comes back, and hears of crafts again, after the room has been made.
    Ref<Object> _hiddenDuringReveal;

    std::vector<Blueprint*> loadedItems;
    EquipmentType currentType = EquipmentType::Sword;
    std::shared_ptr<SceneLoad> _scene;
    bool _isLoaded = false;
    /// Raised once, when the first load of the room is through.
    bool _awaitingRoom = false;
    Task _roomWatch;
    std::string _previousActiveScene;
    bool _playSound = true;
};

}  // namespace UI
}  // namespace Velmora
