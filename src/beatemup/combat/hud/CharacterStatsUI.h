#pragma once

#include "beatemup/combat/hud/CharacterSlider.h"
#include "beatemup/combat/rules/ActiveEffect.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora {

struct ThresholdEffectColor {
    VELMORA_FIELDS(_thresholdValue, _thresholdColor)

    /// The colour holds below this percentage of the hits that the effect needs.
    int _thresholdValue = 0;
    Color _thresholdColor;
};

/// A fighter's head-up display. It also counts his wounds and times their effects, so he suffers none without it.
class CharacterStatsUI : public Component {
public:
    VELMORA_FIELDS(_characterModule, _combatPanels, _healthSlider, _portraitBackground, _portraitBackgroundSprites,
                   _crippleFill, _bleedFill, _stunFill, _legIndicator, _torsoIndicator, _headIndicator,
                   _colorEffectsThreshold, _alphaDecreaseRate)

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnStart() override { ResetValues(); }
    virtual void ResetValues();

    CharacterModule* _characterModule = nullptr;

private:
    void OnUpdate() override;
    void SetActive(bool active) const;

    float HealthShare() const;
    void ShowHealth(float share) const;
    void TakeDamageUIUpdateAction();
    Routine HealthBarEffect();

    template <class T>
    void SetActiveEffectBehaviour(ActiveEffect<T>& effect, const T& data, Image& bodyPart, int resistance);
    Color GetThresholdColor(float targetValue) const;
    template <class T>
    void RunEffect(ActiveEffect<T>& effect, Image& fill);

    /// What is shown only during fights.
    std::vector<Ref<Object>> _combatPanels;
    CharacterSlider _healthSlider;
    Ref<Image> _portraitBackground;
    HealthImageBackground _portraitBackgroundSprites;
    /// The parent of each is shown while its effect runs.
    Ref<Image> _crippleFill, _bleedFill, _stunFill;
    Ref<Image> _legIndicator, _torsoIndicator, _headIndicator;
    std::vector<ThresholdEffectColor> _colorEffectsThreshold;
    /// Seconds between the steps in which the damage bar fades.
    float _alphaDecreaseRate = 0.05f;

    ActiveCripple _crippleActive;
    ActiveBleed _bleedActive;
    ActiveStun _stunActive;
    Task _healthEffectRoutine;
};

/// The player's portrait flashes when she is hurt.
class PlayerStatsUI final : public CharacterStatsUI {
public:
    VELMORA_FIELDS_WITH(CharacterStatsUI, _damagedPortraitBg)

private:
    void OnCreate() override;
    void OnDisable() override;
    void TakeDamagePortraitEffect();
    Routine FadeDamagedPortraitBg();

    Ref<Image> _damagedPortraitBg;
    Task _damagedPortraitBgFade;
};

/// Serves all the enemies of a level, starting over as each steps in.
class EnemyStatsUI final : public CharacterStatsUI {
public:
    VELMORA_FIELDS_WITH(CharacterStatsUI, _portraitImage)

private:
    void OnCreate() override;
    void ResetValues() override;

    Ref<Image> _portraitImage;
};

}  // namespace Velmora
