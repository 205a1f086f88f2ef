/*
 * Keeps for each particle how it was born, and works out its place, turn, size and colour from its
 * age when painting. `Advance` emits what is due and then drops the particles that have outlived
 * their life. `Restart` throws out nothing itself: it sets flags that the next `Advance` uses up.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Globals.h"
#include "engine/render/Painter.h"

namespace Velmora::Engine {
namespace {

// Limits both the particles alive in one system and those that one step's rates may ask for. A
// spawn beyond it is dropped, not put off.
constexpr size_t kMaxParticles = 400;

/// Effects keep off the game's own random numbers, so that adding one changes no outcome.
PerGame<RandomSource> seeds;

}  // namespace

void ParticleSystem::OnCreate() {
    _random = RandomSource(seeds->Next());
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    if (!playOnEnable) return;
    Restart();
    // Has to come after `Restart`, which clears it.
    _needsWarming = loop;
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Owner().Position(), 0);
}

void ParticleSystem::Restart() {
    if (!IsLive()) return;
    _isEmitting = _hasPlayed = _isBurstDue = true;
    _needsWarming = false;
    _roundTime = 0;
    // Without a last place the next step measures no distance, so an object that was moved while
    // stopped leaves no particles across the gap.
    _lastPlace.reset();
}

void ParticleSystem::Advance(float seconds) {
    // A warming step stands in for `life.y` seconds: at a rate of 10 and a longest life of 2, it
    // spawns 20 particles aged from 0 to 1.9.
    if (_isEmitting) EmitDue(std::exchange(_needsWarming, false) ? life.y : seconds);
    std::erase_if(_particles, [this](const Particle& particle) { return AgeOf(particle.birth) >= particle.life; });
    // Comes after the erasing, so that the step in which the last particle dies can also end the
    // object. `_hasPlayed` spares a system that has not been started yet.
    if (destroyWhenDone && _hasPlayed && !IsPlaying() && std::ranges::none_of(Family(), &ParticleSystem::IsPlaying))
        Owner().Destroy();
}

void ParticleSystem::EmitDue(float seconds) {
    if (std::exchange(_isBurstDue, false)) Emit(burst);
    const Vec3 place = Owner().Position(), last = std::exchange(_lastPlace, place).value_or(place);
    // The fraction carries over: 30 per second over 0.05 seconds owes 1.5, so one particle comes
    // now and 0.5 waits. Whole particles above the limit are forgotten.
    _owed += rate * seconds + ratePerMetre * glm::distance(last, place);
    const int count = std::min<int>(Truncate(_owed), kMaxParticles);
    _owed = glm::fract(_owed);
    // Spread over the time and the way since the last frame, so that they do not come in clumps.
    for (int i = count - 1; i >= 0; --i) Spawn(Lerp(place, last, 1.0f * i / count), seconds * i / count);

    _roundTime += seconds;
    if (_roundTime < duration) return;
    _roundTime = 0;
    // With a `duration` of 0 a system that does not loop stops here in its first step, having
    // given its burst. A loop leaves its next burst to the following step.
    _isEmitting = _isBurstDue = loop;
}

void ParticleSystem::Spawn(Vec3 place, float age) {
    if (_particles.size() >= kMaxParticles) return;
    const float scale = std::abs(Owner().WorldScale().y);
    // Drawing the cosine evenly, not the angle, spreads headings evenly over the sphere's surface
    // instead of crowding them around `direction`.
    const float along = _random.Range(std::cos(glm::radians(spread)), 1.0f), turn = _random.Range(0.0f, 2 * kPi);
    const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(0.0f, 1 - along * along));
    const Vec3 heading = Owner().Rotation() * Quat(kForward, Normalized(direction)) * Vec3(across, along);
    const Vec3 inBox = Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f;
    const Vec3 offset = Vec3(Owner().WorldMatrix() * Vec4(inBox * box, 0)) + heading * (radius * scale);
    // A follower's origin is relative to the object, whose position is added at each paint; later
    // turns of the object do not swing it round.
    _particles.push_back({_now - age, followsObject ? offset : place + offset, heading * (Pick(speed) * scale),
                          Pick(life), Pick(size) * scale, Pick(angle), Pick(spin), color.Evaluate(_random.Value())});
}

void ParticleSystem::Paint(Painter& painter) const {
    const Color light = lit ? painter.Daylight() : kWhite;
    for (const Particle& particle : _particles) PaintParticle(painter, particle, light);
}

void ParticleSystem::PaintParticle(Painter& painter, const Particle& particle, Color light) const {
    const float age = AgeOf(particle.birth), progress = age / particle.life;
    const float scale = std::abs(Owner().WorldScale().y), speedLeft = std::exp(-drag * age);
    const Vec3 fall = kUp * (-gravity * scale * age);
    // With drag this is the integral of the decaying speed, so at a drag of 2 the way levels off
    // at half a second of the first speed. Without drag the division would be by zero.
    Vec3 centre = particle.origin + particle.velocity * (drag > 0 ? (1 - speedLeft) / drag : age);
    // `fall` is the speed gained, and half of it times the age is the distance: at gravity 10,
    // scale 1 and age 1, 10 and 5.
    centre += (drift * scale + fall / 2.0f) * age + (followsObject ? Owner().Position() : Vec3(0));
    const float half = particle.size / 2 * (sizeOverLifetime.Keys().empty() ? 1 : sizeOverLifetime.Evaluate(progress));

    const Vec3 x = flat ? kRight : painter.Right(), y = flat ? kForward : painter.Up();
    float turn = glm::radians(particle.angle + particle.spin * age), halfLength = half;
    if (stretch > 0) {
        const Vec3 velocity = particle.velocity * speedLeft + drift * scale + fall;
        // Counts just the motion within the quad's plane, so a particle flying straight at the
        // viewer is not lengthened. The path's direction replaces `angle` and `spin`.
        const Vec2 seen{glm::dot(velocity, x), glm::dot(velocity, y)};
        turn = std::atan2(seen.y, seen.x);
        halfLength += glm::length(seen) * stretch / 2;
    }
    const float cosine = std::cos(turn), sine = std::sin(turn);
    painter.Quad(sprite, centre, (x * cosine + y * sine) * halfLength, (y * cosine - x * sine) * half,
                 particle.color * colorOverLifetime.Evaluate(progress) * light);
}

}  // namespace Velmora::Engine
