#pragma once

#include <string>

#include "beatemup/combat/rules/Direction.h"
#include "engine/physics/Collider.h"

namespace Velmora {

class Pushable;

/// The part of a crate by which the player's push action finds it.
class vTriggerPushableAction final : public Component {
public:
    /// Where she stands to push.
    float MatchTarget_X() const { return _matchTargetPushing * SignOf(MatchTargetSide) + Owner().Position().x; }

    VELMORA_FIELDS(_playAnimation, _exitAnimation, _startMatchTarget, _endMatchTarget, _matchTargetPushing,
                   _pushableObject, _onDoAction, _onPlayerEnter, _onPlayerExit)

    std::string _playAnimation, _exitAnimation;
    float _startMatchTarget = 0, _endMatchTarget = 0;
    float _matchTargetPushing = 1.2036443f;
    Ref<Pushable> _pushableObject;
    Event<> _onDoAction, _onPlayerEnter, _onPlayerExit;
    /// The side of the crate that she is on.
    Direction MatchTargetSide = Direction::Left;
    bool Pushing = false;

private:
    void OnStart() override;
};

/// A place where a held crate is kicked.
class KickCrateTrigger final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS(_kickingDirection)

private:
    Direction _kickingDirection = Direction::Right;
};

/// Throws the player down, and knocks crates away.
class KnockbackCollision final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Velmora
