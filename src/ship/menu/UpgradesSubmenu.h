/*
 * Declares the upgrades tab, in which five toggles feed one private Choose and a single button
 * buys for whichever part was chosen last. The widgets, sprites, speeds and channels are listed in
 * VELMORA_FIELDS, while the part levels and gold stay in ShipModule. Load has to run before the
 * tab is used, since it finds the camera rig if none is set and makes the first choice.
 */
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"
#include "ship/rules/parts/PartData.h"

namespace Velmora::Engine {
class Button;
class EventChannel;
class Image;
class Label;
class Sprite;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraControllerElements;
// Used here only by reference, so the declaration is enough; the source file needs the full type.
class IShipPart;
class SequenceGlowChanger;

/// Buys the next level of one of the ship's five parts, with the camera on that part.
class UpgradesSubmenu final : public Component {
public:
    /// The guide quest that asks for an upgrade.
    static constexpr int kUpgradeQuestId = 6;

    /// Always starts on the cannons.
    void Load();
    // Buys for _currentComponent, then refreshes the price, figures, quest progress and ship
    // visuals.
    void UpgradeButtonFunctionality();

    // The five handlers differ only in the part they pass on. They are also called with false when
    // a toggle goes off, which Choose must still see because leaving the sails raises the main
    // sail.
    void CannonsToggleAction(bool isOn) { Choose(ShipComponentType::Cannon, isOn); }
    void HullToggleAction(bool isOn) { Choose(ShipComponentType::Hull, isOn); }
    void CrownestToggleAction(bool isOn) { Choose(ShipComponentType::CrowNest, isOn); }
    void SailsToggleAction(bool isOn) { Choose(ShipComponentType::Sails, isOn); }
    void CargoToggleAction(bool isOn) { Choose(ShipComponentType::Hold, isOn); }

    VELMORA_FIELDS(_shipName, _damageStatText, _defenseStatText, _losStatText, _speedStatText, _cargoStatText,
                   _cannonsToggle, _hullToggle, _crownestToggle, _sailsToggle, _cargoToggle, selectedStatColor,
                   _descriptionTitleText, _descriptionText, _upgradeDescriptionIcon, _upgradeCost,
                   _nextUpgradeStatsText, _nextUpgradeNameText, _upgradeButtonText, _upgradeGoldImage, _upgradeButton,
                   _currentUpgradeIcon, _cameraControllerElements, _glow, _updateShipVisual, _lowerMainSail,
                   _raiseMainSail, _cannonsSprite, _hullSprite, _crownestSprite, _sailsSprite, _cargoSprite,
                   _cannonsAimSpeed, _hullAimSpeed, _crownestAimSpeed, _sailsAimSpeed, _cargoAimSpeed)
    VELMORA_HANDLERS(UpgradeButtonFunctionality)

    ShipComponentType _currentComponent = ShipComponentType::Cannon;

private:
    /// What the tab needs to show one part.
    struct PartRow {
        // Plain pointers into the menu's own fields: a row is made for one call and must not
        // outlive the component.
        Toggle* toggle;
        Label* stat;
        // Appended to the ship's name in the title, so it brings its own separator.
        const char* suffix;
        const Sprite* sprite;
        float aimSpeed;
        UISounds sound;
    };

    void OnStart() override;
    void OnDisable() override;

    PartRow Row(ShipComponentType type) const;
    // Load passes false for playSound, so opening the tab does not add the cannons' sound to the
    // tab's own.
    void Choose(ShipComponentType type, bool isOn, bool playSound = true);
    void LoadNextUpgradeUI(const IShipPart& part);
    void UpdateStatsValues();
    void ChangeCamPosition(ShipComponentType type);

    Ref<Label> _shipName;
    Ref<Label> _damageStatText, _defenseStatText, _losStatText, _speedStatText, _cargoStatText;
    Ref<Toggle> _cannonsToggle, _hullToggle, _crownestToggle, _sailsToggle, _cargoToggle;
    // Marks the figure of the chosen part; the other four go back to black.
    Color selectedStatColor{0, 1, 0, 1};
    Ref<Label> _descriptionTitleText, _descriptionText;
    Ref<Image> _upgradeDescriptionIcon;
    Ref<Label> _upgradeCost, _nextUpgradeStatsText, _nextUpgradeNameText, _upgradeButtonText;
    Ref<Image> _upgradeGoldImage;
    Ref<Button> _upgradeButton;
    Ref<Image> _currentUpgradeIcon;
    // May be left unset: Load then looks it up and keeps it for later visits.
    Ref<CameraControllerElements> _cameraControllerElements;
    /// Runs once in a game, the first time the tab is shown.
    Ref<SequenceGlowChanger> _glow;
    // These channels may be null, so they are fired through the null-tolerant Raise helper in the
    // source file.
    EventChannel* _updateShipVisual = nullptr;
    EventChannel* _lowerMainSail = nullptr;
    EventChannel* _raiseMainSail = nullptr;
    const Sprite *_cannonsSprite = nullptr, *_hullSprite = nullptr, *_crownestSprite = nullptr, *_sailsSprite = nullptr,
                 *_cargoSprite = nullptr;
    // Handed to CameraMovingAim when the part is chosen, before the aim itself changes, so the
    // move already runs at the new speed.
    float _cannonsAimSpeed = 1, _hullAimSpeed = 1, _crownestAimSpeed = 1, _sailsAimSpeed = 1, _cargoAimSpeed = 1;

    // These colour the button's text only; the price label uses black or the refused-price red
    // instead.
    static constexpr Color _canUpgradeTextColor{1, 0.789f, 0, 1};
    static constexpr Color _cantUpgradeTextColor{0.75f, 0.75f, 0.75f, 1};
};

}  // namespace Velmora
