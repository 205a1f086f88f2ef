#pragma once

#include "engine/character/ActionListener.h"

namespace Velmora {

class v2_5DController_Velmora;
class vTriggerPushableAction;

/// The player's side of moving a crate: it finds the crate's push trigger, plays her way into and out of the push,
/// and lands the kick.
class vPushAction final : public ActionListener {
public:
    /// She cannot enter or leave a push now.
    bool PerformingAction() const;
    /// Enters the push, or leaves it.
    void TriggerEnter();
    bool IsKicking() const;
    void KickCrate();
    void KickCrate_End();

    VELMORA_FIELDS_WITH(ActionListener, _horizontalInput, _enterInput, _debugMode, _onEnter, _onExit,
                        _freeRunningPercentage, _distanceInteraction, _kickCrateForce)

    /// The trigger in front of her.
    Ref<vTriggerPushableAction> _pushActionTemporary;
    bool _isPushing = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FindTrigger();
    void EnterPush();
    void ExitPush();
    void RunAction();
    void Push();
    void MatchPushPlace(std::string_view logLine) const;
    /// The base layer has settled in one of these states.
    bool IsIn(std::initializer_list<std::string_view> states) const;
    void ResetPlayerSettings();
    void Trace(std::string_view line) const;

    InputBinding _horizontalInput{"Horizontal"};
    InputBinding _enterInput{"A"};
    bool _debugMode = false;
    Event<> _onEnter, _onExit;
    float _freeRunningPercentage = 100;
    float _distanceInteraction = 0.8f;
    float _kickCrateForce = 100;

    Ref<v2_5DController_Velmora> _v2_5DController;
    float _freeRunningOriginal = 0;
    /// The trigger of the push in progress.
    Ref<vTriggerPushableAction> _pushAction;
    bool _isExitingPush = false;
};

}  // namespace Velmora
