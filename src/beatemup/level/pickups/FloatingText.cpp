/*
 * Moves and expires texts in the world, and shows or hides hint notes as the player enters and
 * leaves a volume. A note's text is set once at start; after that its parent object is switched on
 * and off. Tutorial notes share flags on the current ShipModule, so one note can keep later ones
 * from showing.
 */
#include "beatemup/level/pickups/FloatingText.h"

#include "engine/platform/Time.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Label.h"
#include "foundation/base/Tags.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void FloatingText::CreateText(float lifeTime, const std::string& textValue, Color color) {
    const Ref label = Owner().GetInChildren<Label>();
    label->SetText(textValue);
    label->color = color;
    if (lifeTime != 0) After(lifeTime, [this] { Owner().Destroy(); });
}

void FloatingText::OnUpdate() {
    Owner().SetPosition(Owner().Position() + kUp * (verticalFloatingSpeed * Time::Delta()));
}

void FloatingTextByDistance::OnStart() {
    _targetTxt->SetText(_textToDisplay);
}

void FloatingTextByDistance::OnUpdate() {
    // The pause menu stops the clock and lies over the note's place at the top, which would show about its edges.
    if (!_textParent || !_textParent->IsActive()) return;
    // Only the alpha changes here. Deactivating the parent would make the check above return on
    // later frames, and the note would not come back after the pause.
    if (FadeGroup* fade = _textParent->Get<FadeGroup>()) fade->alpha = Time::Scale() > 0 ? 1 : 0;
}

void FloatingTextByDistance::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(Tags::Player)) return;
    if (_requiredForTutorial) {
        ShipModule& ship = ShipModule::Current();
        if (!std::exchange(ship._finishedCrateTutorial, true)) ActivateTxt();
        if (ship._finishedComboTutorialWorldspace) return;
        // The flag is still false when this line is reached, so a note that does not complete the
        // tutorial leaves it false.
        ship._finishedComboTutorialWorldspace = _completeTutorial;
    }
    ActivateTxt();
}

void FloatingTextByDistance::ActivateTxt() {
    // The mark is set only for one-time notes; a repeatable one gets past this on every call.
    if (_oneTime && std::exchange(_wasActivated, true)) return;
    SetTextParentActive(true);
    _enterEvent.Raise();
    if (_playNotificationSound) AudioManager::Instance().PlaySound(UISounds::TutorialNotification);
}

void FloatingTextByDistance::OnTriggerExit(Collider& other) {
    if (!other.Owner().HasTag(Tags::Player)) return;
    SetTextParentActive(false);
    _exitEvent.Raise();
}

}  // namespace Velmora
