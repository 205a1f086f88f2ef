/*
 * Holds the heading texts as named fields and again in an array, which SetUpIndex fills at start
 * so that a handler can choose one by number.
 */
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Label;
}  // namespace Velmora::Engine

/// Explains the market's column headings when they are tapped.
class MarketDisplay final : public Velmora::Engine::Component {
public:
    void SetUpIndex();
    void LoadTooltip(int index);
    void DisableToolTop();

    VELMORA_FIELDS(regenResourceBtn, townCurrentBtn, shipNameBtn, townMaxBtn, toolTipPanel, description,
                   regenResourceDescription, townCurrentDescription, shipNameDescription, townMaxDescription,
                   selectedDescription)
    VELMORA_HANDLERS(LoadTooltip, DisableToolTop)

private:
    void OnStart() override { SetUpIndex(); }

    Velmora::Engine::Ref<Velmora::Engine::Button> regenResourceBtn, townCurrentBtn, shipNameBtn, townMaxBtn;
    Velmora::Engine::Ref<Velmora::Engine::Object> toolTipPanel;
    Velmora::Engine::Ref<Velmora::Engine::Label> description;
    std::string regenResourceDescription, townCurrentDescription, shipNameDescription, townMaxDescription;
    std::string selectedDescription;
    // SetUpIndex fills entries 0 to 3; 4 to 6 stay empty strings, so LoadTooltip shows a blank
    // text for them. An index of 7 or more throws.
    std::array<std::string, 7> indexedDescription;
};
