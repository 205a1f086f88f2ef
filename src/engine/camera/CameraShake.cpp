#include "engine/camera/CameraShake.h"

#include "engine/platform/Time.h"

namespace Velmora::Engine {
namespace {

struct Shake {
    float Strength() const {
        const float left = seconds > 0 ? Clamp01(1 - static_cast<float>(Time::Now() - startedAt) / seconds) : 0;
        return metres * left * left;
    }

    float metres = 0;
    float seconds = 0;
    double startedAt = 0;
};

}  // namespace

void ShakeCamera(float metres, float seconds) {
    if (metres >= Global<Shake>().Strength()) Global<Shake>() = {metres, seconds, Time::Now()};
}

Vec3 CameraShakeOffset() {
    const Shake& shake = Global<Shake>();
    const auto age = static_cast<float>(Time::Now() - shake.startedAt);
    // Two unrelated frequencies, so that the view does not swing along a line.
    return Vec3(std::sin(age * 71), std::cos(age * 53), 0) * shake.Strength();
}

}  // namespace Velmora::Engine
