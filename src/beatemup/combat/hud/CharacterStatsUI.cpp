/*
 * Shows a fighter's health and three timed effects, and also runs those effects: hits are counted
 * and the timers advanced here, against the fighter's module. Module events bring in attacks and
 * damage, and each frame update moves the effects on and redraws their fills. Damage updates the
 * bar at once and starts a routine in which the bar behind it fades and then catches up. The
 * player's version adds a flash to the portrait, and the enemy's resets everything when a new
 * enemy takes over the shared module.
 */
#include "beatemup/combat/hud/CharacterStatsUI.h"

#include "beatemup/combat/rules/EnemyCharacterData.h"
#include "beatemup/combat/rules/EnemyModule.h"
#include "beatemup/level/flow/GameInterfaceConfig.h"
#include "engine/platform/Time.h"
#include "engine/ui/Image.h"

namespace Velmora {

template <class T>
void CharacterStatsUI::SetActiveEffectBehaviour(ActiveEffect<T>& effect, const T& data, Image& bodyPart,
                                                int resistance) {
    // Resistance raises the number of hits needed: 2 on top of the attack's 3 makes 5. It is set
    // first so that `ApplyEffect` works with the new number.
    effect._numberOfHitsCharge = resistance + data._numberOfHitsCharge;
    effect.ApplyEffect(data, *_characterModule);
    // The floor of 1 keeps the division valid when no hits are needed. With 2 hits of 5 the colour
    // is looked up for 40.
    const auto needed = static_cast<float>(std::max(1, effect._numberOfHitsCharge));
    bodyPart.color = GetThresholdColor(static_cast<float>(effect._hitsProgress) / needed * 100);
}

template <class T>
void CharacterStatsUI::RunEffect(ActiveEffect<T>& effect, Image& fill) {
    // The effect is advanced before it is drawn, so one that ends in this frame is hidden in the
    // same frame.
    effect.Advance(Time::Delta(), *_characterModule);
    fill.Owner().Parent()->SetActive(effect.IsRunning());
    // The duration is divided by only while the effect runs. A timer of 3 out of 4 fills 0.75 of
    // the image.
    fill.fillAmount = effect.IsRunning() ? effect._activeTimer / effect.Duration() : 0;
}

void CharacterStatsUI::OnCreate() {
    CharacterModule& fighter = *_characterModule;
    // The callbacks keep referring to the data object found here, so they would not follow a later
    // change of `_characterData`.
    const AttackEffectResistances& resists = fighter._characterData->_attackEffectResistances;
    // The subscriptions are made once, on creation, and `OnDisable` leaves them in place.
    GameInterfaceConfig::_onBeatemupViewUpdate->Add(this, &CharacterStatsUI::SetActive);
    fighter._onCrippleOnAttack.Add(this, [&](const CrippleData& data) {
        SetActiveEffectBehaviour(_crippleActive, data, *_legIndicator, resists._crippleHitsResist);
    });
    fighter._onBleedOnAttack.Add(this, [&](const BleedData& data) {
        SetActiveEffectBehaviour(_bleedActive, data, *_torsoIndicator, resists._bleedHitsResist);
    });
    fighter._onStunOnAttack.Add(this, [&](const StunData& data) {
        SetActiveEffectBehaviour(_stunActive, data, *_headIndicator, resists._stunHitsResist);
    });
    fighter._onTakeDamageUIUpdate.Add(this, &CharacterStatsUI::TakeDamageUIUpdateAction);
}

/// Hiding the display stops its fades half way.
void CharacterStatsUI::OnDisable() {
    // A bar that is still visible is brought to the state in which its routine would have left it:
    // unseen and level with the current health.
    if (const Ref<Image> bar = _healthSlider._effectBar; bar && bar->color.a > 0) {
        bar->SetAlpha(0);
        bar->fillAmount = HealthShare();
    }
}

void CharacterStatsUI::OnUpdate() {
    RunEffect(_crippleActive, *_crippleFill);
    RunEffect(_bleedActive, *_bleedFill);
    RunEffect(_stunActive, *_stunFill);
}

void CharacterStatsUI::ResetValues() {
    for (const Ref<Image>& fill : {_crippleFill, _bleedFill, _stunFill}) {
        fill->fillAmount = 0;
        fill->Owner().Parent()->SetActive(false);
    }
    // Full health is shown without asking the data.
    ShowHealth(1);
    for (const Ref<Image>& indicator : {_legIndicator, _torsoIndicator, _headIndicator}) indicator->color = kWhite;
    _crippleActive.Reset(*_characterModule);
    _bleedActive.Reset(*_characterModule);
    _stunActive.Reset(*_characterModule);
}

void CharacterStatsUI::SetActive(bool active) const {
    for (const Ref<Object>& panel : _combatPanels) panel->SetActive(active);
}

float CharacterStatsUI::HealthShare() const {
    const CharacterDataModel& data = *_characterModule->_characterData;
    // The cast forces a fractional division, so 30 of 120 gives 0.25 and not 0.
    return data.GetCurrentHealth() / static_cast<float>(data.GetMaxHealth());
}

void CharacterStatsUI::ShowHealth(float share) const {
    _healthSlider.UpdateSlider(share);
    if (_portraitBackground) _portraitBackgroundSprites.UpdateSprite(share, *_portraitBackground);
}

void CharacterStatsUI::TakeDamageUIUpdateAction() {
    ShowHealth(HealthShare());
    // Two routines at once would both lower the alpha, so a new hit ends the old fade and starts
    // the hold over.
    _healthEffectRoutine.Stop();
    _healthEffectRoutine = Start(HealthBarEffect());
}

/// The bar catches up only once it has faded, so through a run of quick hits it shows what they took together.
Routine CharacterStatsUI::HealthBarEffect() {
    constexpr float kHoldSeconds = 0.5f, kAlphaStep = 0.05f, kUnseen = 0.01f;
    const Ref<Image> bar = _healthSlider._effectBar;
    bar->SetAlpha(1);
    co_await Seconds(kHoldSeconds);
    // From 1 in steps of 0.05 this takes 20 rounds. Ending at 0.01 and not at 0 absorbs the
    // rounding error of the repeated subtraction.
    while (bar->color.a > kUnseen) {
        bar->color.a -= kAlphaStep;
        co_await Seconds(_alphaDecreaseRate);
    }
    bar->fillAmount = HealthShare();
}

Color CharacterStatsUI::GetThresholdColor(float targetValue) const {
    // The first band above the value wins, so the bands must be listed in rising order. With bands
    // at 50 and 100, a value of 40 takes the first, 50 the second, and 100 falls through to white.
    for (const ThresholdEffectColor& band : _colorEffectsThreshold)
        if (static_cast<float>(band._thresholdValue) > targetValue) return band._thresholdColor;
    return kWhite;
}

void PlayerStatsUI::OnCreate() {
    CharacterStatsUI::OnCreate();
    // This is a second callback on the same event, beside the one that updates the bar.
    _characterModule->_onTakeDamageUIUpdate.Add(this, &PlayerStatsUI::TakeDamagePortraitEffect);
}

void PlayerStatsUI::OnDisable() {
    CharacterStatsUI::OnDisable();
    if (_damagedPortraitBg) _damagedPortraitBg->SetAlpha(0);
}

void PlayerStatsUI::TakeDamagePortraitEffect() {
    _damagedPortraitBgFade.Stop();
    _damagedPortraitBgFade = Start(FadeDamagedPortraitBg());
}

Routine PlayerStatsUI::FadeDamagedPortraitBg() {
    constexpr float kFadeSpeed = 0.02f;  // alpha per frame
    _damagedPortraitBg->color = kWhite;
    co_await Seconds(1);
    // After a second at full strength the fade takes about 50 frames.
    while (_damagedPortraitBg->color.a > 0) {
        _damagedPortraitBg->color.a -= kFadeSpeed;
        co_await NextFrame();
    }
}

void EnemyStatsUI::OnCreate() {
    CharacterStatsUI::OnCreate();
    // `EnemyController` raises this event each time an enemy is enabled. The cast throws if the
    // display is tied to a module of another kind.
    dynamic_cast<EnemyModule&>(*_characterModule)._onResetUI.Add(this, &EnemyStatsUI::ResetValues);
}

void EnemyStatsUI::ResetValues() {
    CharacterStatsUI::ResetValues();
    // The portrait belongs to whichever enemy's record the module holds now, so that record must
    // be in place before the reset is raised.
    _portraitImage->SetSprite(dynamic_cast<EnemyModule&>(*_characterModule).EnemyData().GetPortrait());
}

}  // namespace Velmora
