#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Sprite;
class SpriteView;
}  // namespace Velmora::Engine

namespace Velmora {

/// The value is how many times slower than a small cloud it drifts.
enum class CloudSize { Small = 1, Medium, Big };

/// One cloud, drifting until it leaves the chart.
class CloudController final : public Component {
public:
    using OnReachedLimit = Event<int>;

    static constexpr float kXBound = 21;
    static constexpr float kZBound = 14;

    void SetSprite(const Sprite* sprite);
    /// Where the wind comes from, in x and z.
    void SetDirection(Vec2 direction) { _direction = Normalized({direction.x, 0, direction.y}); }
    void SetCloudMovement(bool canMove) { _canMove = canMove; }

    VELMORA_FIELDS(_spriteRenderer, _fadeSeconds, _fadeDistance)

    OnReachedLimit onReached;
    int _id = 0;
    float _speed = 0;
    CloudSize _size = CloudSize::Small;

private:
    void OnUpdate() override;
    /// Negative once it is outside.
    float DistanceToLimits() const;
    void CheckIfCloudReachedLimits();

    Ref<SpriteView> _spriteRenderer;
    /// It gathers over this time and thins out over this distance from the edge, so it never pops in or out.
    float _fadeSeconds = 3;
    float _fadeDistance = 1.5f;
    float _age = 0;
    Vec3 _direction{0};
    bool _canMove = false;
};

}  // namespace Velmora
