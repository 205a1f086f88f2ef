#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// A piece of tutorial content: it chimes when it is shown, and runs its actions the first time it is triggered.
class TutorialActivator final : public Component {
public:
    void TriggerAllEvents();

    VELMORA_FIELDS(_events, _playNotificationSound)
    VELMORA_HANDLERS(TriggerAllEvents)

    Event<> _events;
    bool _playNotificationSound = true;

private:
    void OnEnable() override;

    bool _wasActivated = false;
};

}  // namespace Velmora
