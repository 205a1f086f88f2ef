/*
 * Chimes on each enable if asked to, and raises its event once; a trigger while the owner is
 * inactive does not use that up.
 */
#include "town/tutorial/TutorialActivator.h"

#include "foundation/sound/AudioManager.h"

namespace Velmora {

void TutorialActivator::OnEnable() {
    if (_playNotificationSound) AudioManager::Instance().PlaySound(UISounds::TutorialNotification);
}

void TutorialActivator::TriggerAllEvents() {
    if (!Owner().IsActive() || _wasActivated) return;
    _wasActivated = true;
    _events.Raise();
}

}  // namespace Velmora
