#pragma once

#include "beatemup/combat/rules/CharacterModule.h"

namespace Velmora {

/// One status effect on one fighter: it counts hits until the effect starts, then times it.
/// The fighter's head-up display owns one of each kind, feeds it the hits and advances it.
template <class T>
class ActiveEffect {
public:
    virtual ~ActiveEffect() = default;

    bool IsRunning() const { return _activeTimer > 0; }

    /// Counts a hit. Those that land while the effect runs neither count nor prolong it.
    void ApplyEffect(const T& data, CharacterModule& target) {
        if (IsRunning() || ++_hitsProgress < _numberOfHitsCharge) return;
        _hitsProgress = 0;
        _data = data;
        _activeTimer = Duration();
        EffectAtStartTimer(target);
        if (Duration() <= 0) EffectAtEndTimer(target);
    }

    /// Lets time pass for a running effect. A timer that lands exactly on 0 has run out too.
    void Advance(float seconds, CharacterModule& target) {
        if (!IsRunning()) return;
        _activeTimer -= seconds;
        if (IsRunning()) return;
        _activeTimer = 0;
        EffectAtEndTimer(target);
    }

    virtual void Reset(CharacterModule&) {
        _hitsProgress = 0;
        _activeTimer = 0;
    }

    /// What the timer starts from.
    virtual float Duration() const = 0;

    T _data;
    int _hitsProgress = 0;
    /// The sword's hits to charge plus the fighter's resistance. The owner sets it before each hit.
    int _numberOfHitsCharge = 0;
    float _activeTimer = 0;

private:
    virtual void EffectAtStartTimer(CharacterModule& target) = 0;
    virtual void EffectAtEndTimer(CharacterModule& target) = 0;
};

class ActiveCripple final : public ActiveEffect<CrippleData> {
public:
    float Duration() const override { return _data._duration; }

private:
    void EffectAtStartTimer(CharacterModule& target) override { target._onCrippleActivate.Raise(_data); }
    void EffectAtEndTimer(CharacterModule& target) override { target._onCrippleFinished.Raise(_data); }
};

class ActiveStun final : public ActiveEffect<StunData> {
public:
    float Duration() const override { return _data._duration; }
    /// Ends a running stun at once.
    void Reset(CharacterModule& target) override;

private:
    void EffectAtStartTimer(CharacterModule& target) override { target._onStunActivate.Raise(_data); }
    void EffectAtEndTimer(CharacterModule& target) override { target._onStunFinished.Raise(_data); }
};

/// Its timer runs once for each tick, and it counts the ticks down in its data. There are never fewer than two.
class ActiveBleed final : public ActiveEffect<BleedData> {
public:
    float Duration() const override { return _data._durationPerTick; }
    /// Stops the ticks without announcing an end.
    void Reset(CharacterModule& target) override;

private:
    void EffectAtStartTimer(CharacterModule& target) override;
    void EffectAtEndTimer(CharacterModule& target) override;
};

}  // namespace Velmora
