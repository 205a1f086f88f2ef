#pragma once

#include "engine/core/RandomSource.h"
#include "engine/data/Curve.h"
#include "engine/effects/Effect.h"
#include "engine/render/Gradient.h"

namespace Velmora::Engine {

class Sprite;

/// Throws out sprites. A particle's path follows from how it was born, so it costs nothing until it is drawn.
/// Each `Vec2` here is a range from which every particle draws. All lengths scale with the object.
class ParticleSystem final : public Effect {
public:
    /// These three also act on the systems below its object. `Play` starts afresh, keeping the particles there are.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Clear();
    void Emit(int count);

    /// It is emitting or still has particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Paint(Painter& painter) const override;

    VELMORA_FIELDS_WITH(Effect, playOnEnable, loop, duration, burst, rate, ratePerMetre, destroyWhenDone, box, radius,
                        direction, spread, speed, gravity, drift, drag, followsObject, life, sprite, size, angle, spin,
                        stretch, flat, lit, color, colorOverLifetime, sizeOverLifetime)
    VELMORA_HANDLERS_WITH(Component, Play, Stop, Clear, Emit)

    bool playOnEnable = true;
    /// A loop that plays on being enabled looks as if it had been going for a while.
    bool loop = false;
    float duration = 0;
    /// How many come at the start of each round, each second, and each metre that the object moves.
    int burst = 0;
    float rate = 0;
    float ratePerMetre = 0;
    /// Its object is destroyed when it and the systems below it have played out.
    bool destroyWhenDone = false;

    /// They start within a box of this size, and then this far along their way.
    Vec3 box{0};
    float radius = 0;
    Vec3 direction = kUp;
    /// Degrees from `direction`; 180 is every way.
    float spread = 0;
    Vec2 speed{0};
    float gravity = 0;
    /// A steady velocity in the world, as of wind.
    Vec3 drift{0};
    /// How fast they lose their first speed, per second.
    float drag = 0;
    bool followsObject = false;

    Vec2 life{1};
    const Sprite* sprite = nullptr;
    Vec2 size{0.3f};
    Vec2 angle{0};
    Vec2 spin{0};
    /// Lengthens each along its path by this many seconds of travel.
    float stretch = 0;
    /// They lie level instead of facing the camera.
    bool flat = false;
    /// They take the scene's light, as smoke does and fire does not.
    bool lit = false;
    /// Each picks its colour from somewhere along this.
    Gradient color;
    Gradient colorOverLifetime;
    Curve sizeOverLifetime;

private:
    struct Particle {
        double birth;
        Vec3 origin, velocity;
        float life, size, angle, spin;
        Color color;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void Restart();
    void EmitDue(float seconds);
    void Spawn(Vec3 place, float age);
    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
    void PaintParticle(Painter& painter, const Particle& particle, Color light) const;
    std::vector<ParticleSystem*> Family() const { return Owner().GetAllInChildren<ParticleSystem>(); }

    RandomSource _random;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _hasPlayed = false;
    bool _needsWarming = false;
    bool _isBurstDue = false;
    float _roundTime = 0;
    /// The fraction of a particle that is owed.
    float _owed = 0;
    std::optional<Vec3> _lastPlace;
};

}  // namespace Velmora::Engine
