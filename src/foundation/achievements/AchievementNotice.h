#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
struct Achievement;
}

namespace Velmora {

class AchievementView;
class PlayServices;

/// Announces unlocked achievements, one after another.
class AchievementNotice final : public Component {
public:
    /// The notice while it is on the screen, so that what it would hide can make way; null between notices.
    Object* Showing() const;

    VELMORA_FIELDS(_services, _view, _secondsShown)

private:
    void OnEnable() override;
    void OnDisable() override;
    void Announce(const Achievement& achievement);
    Routine ShowWaiting();

    Ref<PlayServices> _services;
    Ref<AchievementView> _view;
    float _secondsShown = 3;

    std::deque<const Achievement*> _waiting;
    Task _showing;
};

}  // namespace Velmora
