/*
 * Swaps the button's sprites and moves its charge gauge. The normal face is set on the image, the
 * pressed and disabled ones on the button.
 */
#include "beatemup/combat/controls/AttackButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Velmora {

void AttackButton::ShowArmor(bool isArmored) const {
    _button->Owner().Get<Image>()->SetSprite(isArmored ? _sprites.attackArrmored : _sprites.attack);
    _button->pressedSprite = isArmored ? _sprites.attackPressedArrmored : _sprites.attackPressed;
    _button->disabledSprite = _sprites._disabled;
}

void AttackButton::ShowCharge(float share) const {
    // Maps the share linearly onto the range: with 0.2 to 0.8, a share of 0.5 fills 0.5.
    _fill->fillAmount = _fillRange.x + (_fillRange.y - _fillRange.x) * share;
    _fill->Owner().SetActive(true);
    _fillBg->SetActive(true);
}

void AttackButton::HideCharge() const {
    _fill->Owner().SetActive(false);
    _fillBg->SetActive(false);
}

}  // namespace Velmora
