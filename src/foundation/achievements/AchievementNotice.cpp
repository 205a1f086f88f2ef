/*
 * Queues achievements as the service reports them unlocked and shows them one at a time through a
 * single routine. It listens only between OnEnable and OnDisable.
 */
#include "foundation/achievements/AchievementNotice.h"

#include "engine/scene/Object.h"
#include "foundation/achievements/AchievementView.h"
#include "foundation/services/PlayServices.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void AchievementNotice::OnEnable() {
    _services->Service().onUnlocked.Add(this, &AchievementNotice::Announce);
}

void AchievementNotice::OnDisable() {
    _services->Service().onUnlocked.Remove(this);
}

Object* AchievementNotice::Showing() const {
    return _view && _view->Owner().IsActiveInScene() ? &_view->Owner() : nullptr;
}

void AchievementNotice::Announce(const Achievement& achievement) {
    _waiting.push_back(&achievement);
    // With a routine already running, the new entry just waits its turn in the queue.
    if (!_showing.IsRunning()) _showing = Start(ShowWaiting());
}

Routine AchievementNotice::ShowWaiting() {
    // The entry leaves the queue only after its notice is hidden, so the front is the one on
    // display.
    for (; !_waiting.empty(); _waiting.pop_front()) {
        _view->Show(*_waiting.front());
        _view->Owner().SetActive(true);
        AudioManager::Instance().PlaySound(UISounds::TutorialNotification);
        co_await RealSeconds(_secondsShown);
        _view->Owner().SetActive(false);
    }
}

}  // namespace Velmora
