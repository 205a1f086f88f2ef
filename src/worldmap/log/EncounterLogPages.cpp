/*
 * Fills one log page from the recorded data of a pirate, storm or debris encounter. Each
 * LoadVisuals first goes through Open, which shows the page and starts its sound, then sets the
 * labels and picks picture and message by outcome. ShowEffect gives gains and losses a common
 * form, and rows without anything to report are hidden. The ship is asked for the icon of a good;
 * the other figures come from the entry.
 */
#include "worldmap/log/EncounterLogPages.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/trade/SO_Resources.h"
#include "worldmap/rules/EncounterRegistry.h"

namespace Velmora {
namespace {

// Silencing comes before playing: the other way round, the pirate page would stop the sound it had
// just started.
void Open(Component& page, UISounds sound) {
    SilenceLogPages();
    page.Owner().SetActive(true);
    AudioManager::Instance().PlaySound(sound);
}

std::string OnDay(const std::string& message, const EncounterEntryData& entry) {
    // The message is known only at run time, hence fmt::runtime. A malformed placeholder throws,
    // and a literal brace has to be doubled.
    return fmt::format(fmt::runtime(message), entry._day);
}

const Sprite* IconOf(ResourceType good) {
    return ShipModule::Current().Cargo()._available->ExtractResourceSprite(good);
}

// The sign is put in front of the number as it stands, so amounts are expected not to be negative:
// '-' with 7 gives "-7". The text is set even when the row is hidden.
void ShowEffect(Label& value, bool isShown, char sign, int amount) {
    value.Owner().Parent()->SetActive(isShown);
    value.SetText(fmt::format("{}{}", sign, amount));
}

}  // namespace

void SilenceLogPages() {
    AudioManager::Instance().StopAudioSourceBasedOnAudioTag(UISounds::EncounterPirate);
}

void PirateLogUI::LoadVisuals(const PiratesEntryData& piratesEntryData, const std::string& shipName) {
    const PiratesEntryData& entry = piratesEntryData;
    Open(*this, UISounds::EncounterPirate);
    _yourShipNameText->SetLiteralText(shipName);
    _yourShipDamageText->SetText(std::to_string(entry._shipDamage));
    _yourShipDefenseText->SetText(std::to_string(entry._shipDefense));
    _enemyShipDamageText->SetText(std::to_string(entry._pirateDamage));
    _enemyShipDefenseText->SetText(std::to_string(entry._pirateDefense));
    switch (entry._pirateEncounterResult) {
        case PirateEncounterResult::Good:
            return AssignVisualData(entry, _positivePirateEncounterArtwork, OnDay(_encounterMessagePositive, entry));
        case PirateEncounterResult::Neutral:
            return AssignVisualData(entry, _neutralPirateEncounterArtwork, OnDay(_encounterMessageNeutral, entry));
        case PirateEncounterResult::Bad:
            return AssignVisualData(entry, _negativePirateEncounteArtwork, _encounterMessageNegative);
    }
}

void PirateLogUI::AssignVisualData(const PiratesEntryData& entry, const Sprite* artwork, const std::string& message) {
    _enemyShipNameText->SetText(entry._pirateName);
    _encounterImage->SetSprite(artwork);
    _enounterMessageText->SetText(message);
    ShowEffects(entry);
}

void PirateLogUI::ShowEffects(const PiratesEntryData& entry) {
    // A neutral outcome counts as not won, so its gold is shown with a minus.
    const bool hasWon = entry._pirateEncounterResult == PirateEncounterResult::Good;
    const ResultDebrisResource& cargo = entry._resourceLost;
    // A win shows its gold even at zero, as "+0". Otherwise zero hides the row, and 30 reads "-30"
    // in the loss colour.
    ShowEffect(*_goldEffectValue, hasWon || entry._changedGold != 0, hasWon ? '+' : '-', entry._changedGold);
    _goldEffectValue->SetColor(hasWon ? _gainColor : _lossColor);
    // A loss of nothing is left out rather than shown as a red "-0".
    ShowEffect(*_hpEffectValue, !hasWon && entry._lostHp > 0, '-', entry._lostHp);
    ShowEffect(*_crewEffectValue, !hasWon && entry._lostCrew > 0, '-', entry._lostCrew);
    // Lost cargo depends on the quantity alone, whatever the outcome was.
    ShowEffect(*_resourceQuantityValue, cargo._quantity > 0, '-', cargo._quantity);
    _resourceTypeImage->SetSprite(IconOf(cargo._resourceType));
}

void StormLogUI::LoadVisuals(const StormEntryData& stormEntryData) {
    Open(*this, UISounds::EncounterStorm);
    ShowEffect(*_lostHpText, stormEntryData._lostHealth > 0, '-', stormEntryData._lostHealth);
    ShowEffect(*_lostCrewText, stormEntryData._lostCrew > 0, '-', stormEntryData._lostCrew);
    const auto tell = [&](const Sprite* picture, const std::string& message) {
        _encounterImage->SetSprite(picture);
        _stormOutcomeText->SetText(OnDay(message, stormEntryData));
    };
    switch (stormEntryData._stormEncounterResult) {
        case StormEncounterResult::Bad: return tell(_badOutcomeSprite, _badOutcomeMessage);
        case StormEncounterResult::ReallyBad: return tell(_reallyBadOutcomeSprite, _reallyBadOutcomeMessage);
        case StormEncounterResult::Worst: return tell(_worstOutconeSprite, _worstOutconeMessage);
    }
}

void DebrisLogUI::LoadVisuals(const DebrisEntryData& debrisEntryData) {
    // Gold other than zero means that the find is shown as money. With gold 0 and quantity 5 the
    // page shows the good's icon and "+5"; with gold 40 it shows the gold picture and "+40".
    const bool wasSold = debrisEntryData._gold != 0;
    Open(*this, UISounds::EncounterDebris);
    _messageText->SetText(OnDay(_message, debrisEntryData));
    _rewardImage->SetSprite(wasSold ? _goldSprite : IconOf(debrisEntryData._resourceType));
    ShowEffect(*_rewardValue, true, '+', wasSold ? debrisEntryData._gold : debrisEntryData._quantity);
}

}  // namespace Velmora
