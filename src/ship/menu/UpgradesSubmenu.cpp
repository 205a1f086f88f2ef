/*
 * Shows one ship part at a time with its next level and price, and buys that level. Load and the
 * five toggles all go through Choose, which marks the part's figure, fills the description and
 * price, moves the camera and records the part in _currentComponent. The upgrade button then acts
 * on that recorded part and redraws the price and figures from the ship. Event channels tell the
 * rest of the ship when to raise or lower the main sail and when to refresh its look.
 */
#include "ship/menu/UpgradesSubmenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/camera/CameraDriver.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Stage.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/SequenceGlowChanger.h"
#include "ship/menu/FirstVisit.h"
#include "ship/rules/ShipModule.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraMovingAim.h"
#include "town/rules/GuideQuestManager.h"

namespace Velmora {
namespace {

// The overview tab gives the ship's camera the same priority, so moving between the two tabs does
// not change it.
constexpr int kShipCameraPriority = 11;
/// Wax red reads on parchment, where plain red does not.
constexpr Color kRefusedPriceColor{0.639f, 0.165f, 0.125f, 1};
constexpr Color kOwnedStatColor = kBlack;

// Fires a channel, and does nothing if none is set. The name refers to the event, not the sail:
// Raise(_lowerMainSail) announces that the sail is to be lowered.
void Raise(EventChannel* channel) {
    if (channel) channel->Raise();
}

}  // namespace

void UpgradesSubmenu::OnStart() {
    _cannonsToggle->onValueChanged.Add(this, &UpgradesSubmenu::CannonsToggleAction);
    _hullToggle->onValueChanged.Add(this, &UpgradesSubmenu::HullToggleAction);
    _crownestToggle->onValueChanged.Add(this, &UpgradesSubmenu::CrownestToggleAction);
    _sailsToggle->onValueChanged.Add(this, &UpgradesSubmenu::SailsToggleAction);
    _cargoToggle->onValueChanged.Add(this, &UpgradesSubmenu::CargoToggleAction);
    _upgradeButton->onClick.Add(this, &UpgradesSubmenu::UpgradeButtonFunctionality);
}

void UpgradesSubmenu::OnDisable() {
    // Load raises the main sail for the close-ups, and leaving the tab lowers it again.
    Raise(_lowerMainSail);
}

// Gathers what differs between the parts, so that Choose needs no switch of its own. The pointers
// are borrowed from the component's fields.
UpgradesSubmenu::PartRow UpgradesSubmenu::Row(ShipComponentType type) const {
    switch (type) {
        case ShipComponentType::Cannon:
            return {_cannonsToggle, _damageStatText,  " / cannons",
                    _cannonsSprite, _cannonsAimSpeed, UISounds::UpgradeCannons};
        case ShipComponentType::Hull:
            return {_hullToggle, _defenseStatText, " / hull", _hullSprite, _hullAimSpeed, UISounds::UpgradeHull};
        case ShipComponentType::CrowNest:
            return {_crownestToggle, _losStatText,      " / crow's nest",
                    _crownestSprite, _crownestAimSpeed, UISounds::UpgradeCrow};
        case ShipComponentType::Sails:
            return {_sailsToggle, _speedStatText, " / sails", _sailsSprite, _sailsAimSpeed, UISounds::UpgradeSails};
        case ShipComponentType::Hold:
            return {_cargoToggle, _cargoStatText, " / cargo hold", _cargoSprite, _cargoAimSpeed, UISounds::UpgradeHold};
    }
    // Reached only by a value outside the five cases. It falls back to the cannons, and since
    // those have a case the call goes no deeper.
    return Row(ShipComponentType::Cannon);
}

void UpgradesSubmenu::Load() {
    // Raised here because the sails toggle is reset silently below, so its switch-off branch in
    // Choose, which would raise the sail, does not run.
    Raise(_raiseMainSail);
    Owner().SetActive(true);
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    ShipModule& ship = ShipModule::Current();
    _shipName->SetLiteralText(ship.ShipName);
    _cameraControllerElements->_virtualCamera->priority = kShipCameraPriority;
    // Silent, or the handler would call Choose with the click sound. The explicit call below does
    // the same work without it.
    _cannonsToggle->SetOnSilently(true);
    for (const ShipComponentType other :
         {ShipComponentType::Hull, ShipComponentType::CrowNest, ShipComponentType::Sails, ShipComponentType::Hold})
        Row(other).toggle->SetOnSilently(false);
    Choose(ShipComponentType::Cannon, true, false);
    // The flag is kept on the ship, not in this menu, so the menu being made anew does not reset
    // it.
    MarkFirstVisit(ship._uiUpgradeTutorial, _glow);
    UpdateStatsValues();
}

void UpgradesSubmenu::Choose(ShipComponentType type, bool isOn, bool playSound) {
    // The toggle switched off reports first; the sails, leaving, hoist the main sail again for the next close-up.
    if (!isOn) {
        // Going from sails to hull calls this with Sails and false, then with Hull and true, so
        // the sail is raised before the hull is shown. Other parts leave nothing to undo.
        if (type == ShipComponentType::Sails) Raise(_raiseMainSail);
        return;
    }
    const PartRow row = Row(type);
    CameraMovingAim::ChangeAimMovementSpeed(row.aimSpeed);
    // Furled, the main sail would hide the rest of the rig, so it is lowered to be seen.
    if (type == ShipComponentType::Sails) Raise(_lowerMainSail);
    ShipModule& ship = ShipModule::Current();
    // Built from the ship's name each time, not from the label, so suffixes do not pile up:
    // "Noname / hull" is followed by "Noname / sails".
    _shipName->SetLiteralText(ship.ShipName + row.suffix);
    _currentUpgradeIcon->SetSprite(row.sprite);
    for (Label* stat : {_damageStatText.Get(), _defenseStatText.Get(), _losStatText.Get(), _speedStatText.Get(),
                        _cargoStatText.Get()})
        stat->color = kOwnedStatColor;
    // All five figures are put back to the plain colour first, so only the chosen one stands out
    // without tracking the previous choice.
    row.stat->color = selectedStatColor;
    LoadNextUpgradeUI(ship.ShipComponets.Part(type));
    ChangeCamPosition(type);
    if (playSound) AudioManager::Instance().PlaySound(row.sound);
    // UpgradeButtonFunctionality reads this to know what to buy, so it must match the part on
    // display.
    _currentComponent = type;
}

void UpgradesSubmenu::ChangeCamPosition(ShipComponentType type) {
    CameraControllerElements& rig = *_cameraControllerElements;
    // The free look switches the driver off; it has to be on for the virtual camera's ride to move
    // the main camera.
    if (CameraDriver* driver = rig._mainCamera->Owner().Get<CameraDriver>()) driver->SetEnabled(true);
    const DollyPathClass& tracks = rig._dollyPathData;
    const TransformPathClass& aims = rig._transformPathData;
    // The return type is spelled out because the braced pairs, and the null pair at the end, give
    // the compiler nothing to deduce it from.
    const auto [track, aim] = [&]() -> std::pair<DollyTrack*, Object*> {
        switch (type) {
            case ShipComponentType::Cannon: return {tracks._upgradescCannonsTrack, aims._upgradesCannonsAim};
            case ShipComponentType::Hull: return {tracks._upgradescHullTrack, aims._upgradesHullAim};
            case ShipComponentType::CrowNest: return {tracks._upgradescCrowNestTrack, aims._upgradesCrowNestAim};
            case ShipComponentType::Sails: return {tracks._upgradescSailTrack, aims._upgradesSailAim};
            case ShipComponentType::Hold: return {tracks._upgradescHoldTrack, aims._upgradesHoldAim};
        }
        return {nullptr, nullptr};
    }();
    CameraMovingAim::ChangeAim(aim);
    rig.Ride(track, CameraControllerElements::kCloseUp);
}

// The name, description and icon come from the owned level, the price and new figure from a
// preview of the next. Called again after a purchase, since the preview, the price and the gold
// may all have changed.
void UpgradesSubmenu::LoadNextUpgradeUI(const IShipPart& part) {
    _descriptionTitleText->SetText(part.GetName());
    _descriptionText->SetText(part.GetDescription());
    _upgradeDescriptionIcon->SetSprite(part.GetUpgradeIcon());
    // The preview is owned here and freed on return, so nothing may keep a pointer to it. Null
    // means the part is at its highest level.
    const std::unique_ptr<IShipPart> next = part.GetNextLevelPreview();
    const auto showPrice = [this](bool isShown) {
        _upgradeButton->Owner().SetActive(isShown);
        _upgradeCost->Owner().SetActive(isShown);
        _nextUpgradeStatsText->Owner().SetActive(isShown);
        _upgradeGoldImage->Owner().SetActive(isShown);
        _currentUpgradeIcon->Owner().SetActive(isShown);
    };
    // The name line stays visible to carry the message, while the button, price, gold image, new
    // figure and part icon are hidden.
    if (!next) {
        _nextUpgradeNameText->SetText("Maxed out");
        return showPrice(false);
    }
    const int cost = next->GetCost();
    // Having exactly the price is enough: 200 gold buys a level that costs 200. The one result
    // drives the button's text colour, its interactable flag and the price colour, so they cannot
    // disagree.
    const bool affordable = ShipModule::Current().Gold.Value() >= static_cast<float>(cost);
    _nextUpgradeNameText->SetText(next->GetName());
    _upgradeButtonText->color = affordable ? _canUpgradeTextColor : _cantUpgradeTextColor;
    const int now = part.GetComponentStats(), then = next->GetComponentStats();
    // Shows the new total with the gain in green: going from 10 to 14 reads "14 (+4)".
    _nextUpgradeStatsText->SetText(fmt::format("{} (<color=#008712>+{}</color>)", then, then - now));
    _upgradeCost->SetText(std::to_string(cost));
    // Needed each time, because the part shown before may have been maxed out and left these
    // hidden.
    showPrice(true);
    _upgradeButton->interactable = affordable;
    _upgradeCost->color = affordable ? kBlack : kRefusedPriceColor;
}

void UpgradesSubmenu::UpdateStatsValues() {
    ShipModule& ship = ShipModule::Current();
    // These are the ship's raw figures, whereas the overview tab shows the totals and colours them
    // by crew.
    _damageStatText->SetText(std::to_string(ship.GetDamageRaw()));
    _defenseStatText->SetText(std::to_string(ship.GetDefenseRaw()));
    _losStatText->SetText(std::to_string(ship.GetLSRaw()));
    _speedStatText->SetText(std::to_string(ship.GetMSRaw()));
    _cargoStatText->SetText(std::to_string(ship.Cargo().GetTototalSpace()));
}

void UpgradesSubmenu::UpgradeButtonFunctionality() {
    ShipModule& ship = ShipModule::Current();
    IShipPart& part = ship.ShipComponets.Part(_currentComponent);
    // Has to come first: the redrawn price, the figures and the level sent to analytics are all
    // read from the part afterwards.
    part.Upgrade();
    LoadNextUpgradeUI(part);
    UpdateStatsValues();
    // An upgrade bought before the guide quest asks for one counts that quest as done.
    GuideQuestManager& guide = ship._guideQuestManager;
    const auto active = guide.GetAllQuestActive();
    const bool offered =
        std::ranges::any_of(active, [](const auto& quest) { return quest->_questId == kUpgradeQuestId; });
    // The id is added only if the quest is neither active nor already listed. A first early
    // purchase adds it; the next one finds it there and adds nothing, so the list gets no
    // duplicate from here.
    if (!offered && std::ranges::find(guide._completedQuestIds, kUpgradeQuestId) == guide._completedQuestIds.end())
        guide._completedQuestIds.push_back(kUpgradeQuestId);
    guide.ProcessUpgradeQuest(_currentComponent);
    // Sent after the purchase, so listeners that redraw the ship find the new level.
    Raise(_updateShipVisual);
    AudioManager::Instance().PlaySound(UISounds::UpgradeBtn);
    Analytics::LogEvent(Analytics::kEventLevelUp, {{Analytics::kParameterLevel, part.GetLevel()}});
}

}  // namespace Velmora
