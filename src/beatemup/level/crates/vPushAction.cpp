/*
 * Each frame looks ahead of the player for a push trigger, reads the enter button and, once a push
 * has begun, steers it by the animation state she is in. _pushActionTemporary is filled when a
 * trigger is found, and _pushAction copies it when she enters. Entering and leaving only start
 * animations; RunAction watches these to place her, feed the push or end it. ResetPlayerSettings
 * empties both references and gives back her speed, input and facing.
 */
#include "beatemup/level/crates/vPushAction.h"

#include "beatemup/level/crates/CrateTriggers.h"
#include "beatemup/level/crates/Pushable.h"
#include "beatemup/level/player/v2_5DController_Velmora.h"
#include "beatemup/level/player/v2_5DInput_Velmora.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Time.h"
#include "foundation/base/AnimationNames.h"
#include "foundation/base/Layers.h"

namespace Velmora {
namespace {

constexpr float kFade = 0.1f;

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

namespace States = PlayAnimations;
namespace Parameters = BeatemupAnimatorParameters;

void vPushAction::OnCreate() {
    ActionListener::OnCreate();
    _v2_5DController = Owner().Get<v2_5DController_Velmora>();
    // Noted once, before any push scales it, so that a reset can restore it exactly.
    _freeRunningOriginal = _motor->_gait.runningSpeed;
}

void vPushAction::OnUpdate() {
    FindTrigger();
    if (!PerformingAction() && _enterInput.WasPressed()) TriggerEnter();
    if (_pushAction) RunAction();
}

void vPushAction::FindTrigger() {
    const Vec3 from = Owner().Position() + kUp * (Owner().LocalScale().y / 2);
    // Her facing is reduced to left or right, so the ray keeps its full length along x even while
    // she is partly turned.
    const Vec3 reach = kRight * (_distanceInteraction * SignOf(DirectionOf(Owner().Forward().x)));
    const std::optional<Hit> hit = Physics::Linecast(from, from + reach, {Layers::Action.Id_Bitwise()});
    if (!hit) {
        // A missed ray alone does not drop the trigger: it is kept while she holds a dragged crate
        // or is in a custom action.
        const bool isHolding = _motor->_animator->IsPlayingTag(Pushable::kHoldingTag) && _pushActionTemporary &&
                               _pushActionTemporary->_pushableObject->IsDragged();
        if (_pushActionTemporary && !isHolding && !_motor->IsInCustomAction()) ResetPlayerSettings();
        return;
    }
    // The first trigger found stays until a reset, so its enter event is raised once for each
    // approach.
    if (_pushActionTemporary) return;
    Trace("Found box " + hit->collider->Owner().Name());
    auto* const trigger = hit->collider->Owner().Get<vTriggerPushableAction>();
    if (_pushAction || !trigger) return;
    // The side is hers as seen from the trigger: at x 3 with the trigger at 5 she is on the left.
    // It is set before the event, so handlers can read it.
    const bool isLeft = Owner().Position().x < trigger->Owner().Position().x;
    trigger->MatchTargetSide = isLeft ? Direction::Left : Direction::Right;
    trigger->_onPlayerEnter.Raise();
    trigger->Pushing = true;
    _pushActionTemporary = trigger;
}

// Also true when no trigger is in front of her, so a false result means that _pushActionTemporary
// can be used.
bool vPushAction::PerformingAction() const {
    return !_pushActionTemporary || _motor->IsInCustomAction() || _motor->IsJumping() ||
           _motor->_animator->IsInTransition();
}

void vPushAction::TriggerEnter() {
    if (!PerformingAction()) return _isPushing ? ExitPush() : EnterPush();
    Trace(
        fmt::format("Player is Prefroming Action\n pushActionTemporary is null: {} customAction: {} isJumping: {} "
                    "IsInTransition: {}",
                    FlagText(!_pushActionTemporary), FlagText(_motor->IsInCustomAction()),
                    FlagText(_motor->IsJumping()), FlagText(_motor->_animator->IsInTransition())));
}

void vPushAction::EnterPush() {
    Trace("Enter Push Action.");
    _pushAction = _pushActionTemporary;
    _v2_5DController->HoldFacing(true);
    // With 50 percent, a speed of 6 becomes 3.
    _motor->_gait.runningSpeed *= _freeRunningPercentage / 100;
    _onEnter.Raise();
    _motor->_animator->SetInt(Parameters::ActionState, 1);
    _motor->_body->velocity = Vec3(0);
    if (!_pushAction->_playAnimation.empty()) _motor->_animator->CrossFade(_pushAction->_playAnimation, kFade);
}

void vPushAction::ExitPush() {
    Trace("Quick Exit.");
    // The animator may still be in Push or Pull for a while, and this keeps RunAction from feeding
    // the push meanwhile.
    _isExitingPush = true;
    const std::string_view exit = _pushAction->_exitAnimation;
    // From Pull the trigger's own exit is replaced by Pull_Exit, but if the trigger names no exit,
    // nothing is played in either case.
    if (!exit.empty()) _motor->_animator->CrossFade(IsIn({States::Pull}) ? States::Pull_Exit : exit, kFade);
}

// False throughout a transition, whichever states are asked for.
bool vPushAction::IsIn(std::initializer_list<std::string_view> states) const {
    const Animator& animator = *_motor->_animator;
    return !animator.IsInTransition() && Contains(states, animator.CurrentState().Name());
}

// The crate may end the push by itself, so leaving its states for any reason resets the settings.
void vPushAction::RunAction() {
    // While the animator blends, none of these branches runs. A kick is kept out of the last one
    // because a reset would empty the trigger that KickCrate needs.
    if (IsIn({States::Push_Enter, States::Pull_Enter})) {
        // Raised on every frame spent in an enter state, and again by the reset, so handlers must
        // bear repeats.
        _pushAction->_onPlayerExit.Raise();
        MatchPushPlace("Match Target (start)... ");
    } else if (IsIn({States::Push, States::Pull}) && !_isExitingPush) {
        Push();
    } else if (IsIn({States::Push_Exit, States::Pull_Exit})) {
        MatchPushPlace("Match Target (exit)... ");
    } else if (!IsKicking() && !_motor->_animator->IsInTransition()) {
        Trace("Target (exit)... ");
        ResetPlayerSettings();
    }
}

void vPushAction::Push() {
    constexpr float kDamping = 0.25f;
    if (!std::exchange(_isPushing, true)) {
        _pushAction->_onDoAction.Raise();
        FlipCharacter& facing = _v2_5DController->_flipCharacter;
        facing.HandleFacingDirectionPlatformer(SignOf(facing._facingDirection), true, true);
        Trace("Entering push");
    }
    // Only the strength of the input counts, not its side: an axis of -0.7 gives 0.7.
    const float effort = std::min(std::abs(_horizontalInput.Axis()), 1.0f);
    _motor->_animator->DampFloat(Parameters::InputHorizontal, effort, kDamping, Time::Delta());
}

void vPushAction::MatchPushPlace(std::string_view logLine) const {
    Trace(logLine);
    MatchTarget(_pushAction->MatchTarget_X(), _pushAction->_startMatchTarget, _pushAction->_endMatchTarget);
}

void vPushAction::ResetPlayerSettings() {
    Trace("Reset Player Settings.");
    // Both references are emptied before either event is raised, so a handler finds no push in
    // progress. During a push they name the same trigger, which is told twice.
    for (const auto& trigger : {std::exchange(_pushAction, {}), std::exchange(_pushActionTemporary, {})})
        if (trigger) trigger->_onPlayerExit.Raise();
    _isExitingPush = _isPushing = false;
    _onExit.Raise();
    _motor->_animator->SetInt(Parameters::ActionState, 0);
    _motor->_gait.runningSpeed = _freeRunningOriginal;
    // If a fight has begun meanwhile, the platforming input stays locked.
    _v2_5DController->_platformingInput->_lockInput = _v2_5DController->IsInCombat;
    _v2_5DController->HoldFacing(false);
}

bool vPushAction::IsKicking() const {
    return _motor->_animator->IsPlayingTag("Kick");
}

void vPushAction::KickCrate() {
    if (_pushActionTemporary) _pushActionTemporary->_pushableObject->TakeKick(Owner().Forward() * _kickCrateForce);
}

// Leaves the trigger references alone; RunAction resets them once the kick and its transition are
// over.
void vPushAction::KickCrate_End() {
    v2_5DController_Velmora& player = *_v2_5DController;
    player.SetGravityAndCollision(true);
    player.OnPushCrateAnimation(false);
    player._platformingInput->_lockInput = player.IsInCombat;
    player._platformingInput->ActivateJumpAndCrouch(true);
    player._animator->SetInt(Parameters::ActionState, 0);
    player.HoldFacing(false);
    // The vault has turned her round.
    player._flipCharacter.HandleFacingDirectionPlatformer(Owner().Forward().x, true, true);
}

// Callers build their text even when debugging is off.
void vPushAction::Trace(std::string_view line) const {
    if (_debugMode) LogInfo("{}", line);
}

}  // namespace Velmora
