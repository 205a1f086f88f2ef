#pragma once

#include "beatemup/combat/rules/CombatIds.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

struct AttackActionSprites {
    VELMORA_FIELDS(attack, attackPressed, attackArrmored, attackPressedArrmored, _disabled)

    const Sprite* attack = nullptr;
    const Sprite* attackPressed = nullptr;
    const Sprite* attackArrmored = nullptr;
    const Sprite* attackPressedArrmored = nullptr;
    const Sprite* _disabled = nullptr;
};

/// The face of the control that aims at one height: whether the enemy is armoured there, and how far a thrust is
/// charged.
class AttackButton final : public Component {
public:
    void ShowArmor(bool isArmored) const;
    /// A share of 1 is a thrust.
    void ShowCharge(float share) const;
    void HideCharge() const;

    VELMORA_FIELDS(_position, _button, _sprites, _fill, _fillBg, _fillRange)

    AttackPosition _position = AttackPosition::Legs;
    Ref<Button> _button;

private:
    AttackActionSprites _sprites;
    Ref<Image> _fill;
    Ref<Object> _fillBg;
    /// The fill amounts of no charge and of a full one.
    Vec2 _fillRange{0, 1};
};

}  // namespace Velmora
