#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Label;
}

namespace Velmora {

/// The date and the gold, for a map without the top bar. A listener beside it passes on the purse's channel.
class TopPanelWorldUI final : public Component {
public:
    void UpdateDaysAction();
    void UpdateGold();

    VELMORA_FIELDS(_currentDayText, _goldText)
    VELMORA_HANDLERS_WITH(Component, UpdateGold)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Label> _currentDayText, _goldText;
};

}  // namespace Velmora
