#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora {

class CharacterModule;
struct BleedData;

/// Makes a fighter suffer the status effects that start and end on its blackboard.
class ActiveEffects final : public Component {
public:
    VELMORA_FIELDS(_self)

private:
    /// The values of the state machine's "State".
    enum class Stance { Normal, Crippled, Bleeding };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CrippleActivate();
    void CrippleFinished();
    void BleedActivate();
    void BleedTakeDamage(const BleedData& bleed);
    void BleedFinished();
    void StunActivate();
    void StunFinished();
    void ShowStance(Stance stance) const;

    CharacterModule* _self = nullptr;
    Ref<Animator> _animator;
};

}  // namespace Velmora
