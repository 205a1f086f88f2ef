/*
 * Applies the rules for the ship's gold, port, health and crew to the player's live state. Gains
 * and payments both go through `ChangeGold`, and only then are the display channels and
 * `_onGoldChanged` raised. Health is summed over the parts on each call and not stored, so damage
 * to a part shows in the next reading.
 */
#include "ship/rules/ShipModule.h"

#include <algorithm>

#include "engine/scene/EventChannel.h"
#include "foundation/save/GameManager.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"

namespace Velmora {
namespace {

int CountCharacters(const std::string& utf8) {
    // In UTF-8, the bytes that continue a character have the form 10xxxxxx. "Café" takes five
    // bytes, but its last one, 0xA9, is skipped, which gives 4.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(utf8, startsCharacter));
}

}  // namespace

ShipModule& ShipModule::Current() {
    return ShipScriptableObject::Instance().module;
}

void ShipModule::SaveData() {
    if (GameManager* manager = GameManager::Instance()) manager->SaveUser();
}

void ShipModule::GainGold(int ammount, bool saveProgress) {
    ChangeGold(std::min(ammount, kLimitGoldInOneTurn));
    updateGoldValue->Raise();
    playGoldChangeAnim->Raise();
    // Tested on the new total, at each gain that leaves 5000 or more, so it relies on `StartOnce`
    // to ignore repeats.
    if (Gold.Value() >= kGoldNeededForUpgradeQuest) _guideQuestManager.StartOnce(kUpgradeQuestId);
    if (saveProgress) SaveData();
    _onGoldChanged.Raise();
}

bool ShipModule::ConsumeGold(int ammount) {
    // A negative amount would add gold once its sign is turned. Spending the last coin is allowed:
    // 100 out of 100 leaves 0.
    if (ammount < 0 || Gold.Value() - static_cast<float>(ammount) < 0) return false;
    ChangeGold(-ammount);
    playGoldChangeAnim->Raise();
    updateGoldValue->Raise();
    SaveData();
    _onGoldChanged.Raise();
    return true;
}

void ShipModule::ChangeGold(int change) {
    Gold.Variable->ApplyChange(static_cast<float>(change));
    // Set before the callers raise their channels, so listeners can read both the new total and
    // the signed change.
    goldChanged.Variable->SetValue(static_cast<float>(change));
}

void ShipModule::SetDays(int value) {
    days = value;
    _onDayChanged.Raise();
}

void ShipModule::SetCurrentPort(SO_Port* port) {
    currentPort = port;
    PortDocked = DockedPort().ID();
}

PortMapData& ShipModule::DockedPort() const {
    if (!currentPort) throw Error("the ship is in no port: no game has been loaded");
    return currentPort->_portMapData;
}

const TownResource* ShipModule::CurrentPortResources() const {
    return DockedPort().CurrentPortResourcesBalanceData();
}

bool ShipModule::CheckInputTownRename(const std::string& townRename) const {
    for (const SO_Port* port : _worldMapPorts->_portsListData)
        if (port->_portMapData._name == townRename) return false;
    const int length = CountCharacters(townRename);
    // The length is in characters, from 4 to 30, and at least one must be neither a space nor an
    // underscore: "_ _ _" is refused.
    return length >= kMinimumLengthPortName && length <= kMaximumLengthPortName &&
           townRename.find_first_not_of("_ ") != std::string::npos;
}

int ShipModule::CurrentHealth() const {
    int sum = 0;
    for (const IShipPart* part : ShipComponets.Parts()) sum += part->GetPartHp();
    return sum;
}

int ShipModule::MaxShipHealth() const {
    int sum = 0;
    for (const IShipPart* part : ShipComponets.Parts()) sum += part->GetPartMaxHp();
    return sum;
}

float ShipModule::GetShipHealthPercentage() const {
    const int maximum = MaxShipHealth();
    return maximum == 0 ? 0 : static_cast<float>(CurrentHealth()) / static_cast<float>(maximum) * 100.0f;
}

void ShipModule::TakeOverallDamage(float damagePercentage) {
    // Takes a percentage such as 25, not 0.25, and rounds the loss down: 50 points lose 1250 / 100
    // = 12, while 3 points at 30 percent lose 90 / 100 = 0.
    for (IShipPart* part : ShipComponets.Parts())
        part->TakeDamage(Truncate(static_cast<float>(part->GetPartHp()) * damagePercentage) / 100);
}

int ShipModule::WithCrew(int rawFigure) const {
    const int effect = ShipComponets.GetThresholdEffectOfCrew(Crew._currentCrew, Crew::maxCrew);
    // The crew's effect is a percentage: a raw 15 at an effect of 50 becomes 7.
    return Truncate(static_cast<float>(rawFigure) * (static_cast<float>(effect) / 100.0f));
}

}  // namespace Velmora
