/*
 * Declares three page components, one for each kind of entry, and the function that stops their
 * sound. A caller hands an entry to the LoadVisuals of the matching page, which then shows itself.
 * The texts and pictures for the outcomes are fields of the page, so the entry supplies just the
 * figures and the result that chooses among them.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

// The voyage log's page for each kind of encounter. In their messages {0} is the day of the voyage.
namespace Velmora::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

struct DebrisEntryData;
struct PiratesEntryData;
struct StormEntryData;

/// Cuts the sound of the last page short.
void SilenceLogPages();

// Shows a fight: both ships' damage and defence, the message for the result, and what was gained
// or lost.
class PirateLogUI final : public Component {
public:
    // Makes this page visible but leaves the others alone, so the caller has to hide them first.
    // The ship's name comes separately because it is not read from the entry.
    void LoadVisuals(const PiratesEntryData& piratesEntryData, const std::string& shipName);

    VELMORA_FIELDS(_encounterMessagePositive, _encounterMessageNeutral, _encounterMessageNegative,
                   _positivePirateEncounterArtwork, _neutralPirateEncounterArtwork, _negativePirateEncounteArtwork,
                   _enounterMessageText, _yourShipNameText, _yourShipDamageText, _yourShipDefenseText,
                   _enemyShipNameText, _enemyShipDamageText, _enemyShipDefenseText, _goldEffectValue, _hpEffectValue,
                   _crewEffectValue, _resourceQuantityValue, _resourceTypeImage, _encounterImage, _gainColor,
                   _lossColor)

private:
    // Ends by calling ShowEffects, so the three results share everything but picture and message.
    void AssignVisualData(const PiratesEntryData& entry, const Sprite* artwork, const std::string& message);
    void ShowEffects(const PiratesEntryData& entry);

    std::string _encounterMessagePositive, _encounterMessageNeutral, _encounterMessageNegative;
    // The page points at its artwork and does not delete it.
    const Sprite* _positivePirateEncounterArtwork = nullptr;
    const Sprite* _neutralPirateEncounterArtwork = nullptr;
    const Sprite* _negativePirateEncounteArtwork = nullptr;
    Ref<Label> _enounterMessageText;
    Ref<Label> _yourShipNameText, _yourShipDamageText, _yourShipDefenseText;
    Ref<Label> _enemyShipNameText, _enemyShipDamageText, _enemyShipDefenseText;
    /// Each is shown or hidden together with its parent.
    Ref<Label> _goldEffectValue, _hpEffectValue, _crewEffectValue, _resourceQuantityValue;
    Ref<Image> _resourceTypeImage, _encounterImage;
    /// Gold may come or go, so its figure takes the colour of what happened.
    Color _gainColor, _lossColor;
};

// Shows a storm. Its three outcomes run from bad to worst, and each has a message and a picture of
// its own; lost health and crew appear when above zero.
class StormLogUI final : public Component {
public:
    void LoadVisuals(const StormEntryData& stormEntryData);

    VELMORA_FIELDS(_badOutcomeMessage, _badOutcomeSprite, _reallyBadOutcomeMessage, _reallyBadOutcomeSprite,
                   _worstOutconeMessage, _worstOutconeSprite, _encounterImage, _stormOutcomeText, _lostHpText,
                   _lostCrewText)

private:
    std::string _badOutcomeMessage, _reallyBadOutcomeMessage, _worstOutconeMessage;
    const Sprite* _badOutcomeSprite = nullptr;
    const Sprite* _reallyBadOutcomeSprite = nullptr;
    const Sprite* _worstOutconeSprite = nullptr;
    Ref<Image> _encounterImage;
    Ref<Label> _stormOutcomeText, _lostHpText, _lostCrewText;
};

// Shows a find, either as the good that was taken aboard or as the gold it brought, with one image
// and one value label for both.
class DebrisLogUI final : public Component {
public:
    void LoadVisuals(const DebrisEntryData& debrisEntryData);

    VELMORA_FIELDS(_message, _goldSprite, _messageText, _rewardValue, _rewardImage)

private:
    std::string _message;
    const Sprite* _goldSprite = nullptr;
    Ref<Label> _messageText, _rewardValue;
    Ref<Image> _rewardImage;
};

}  // namespace Velmora
