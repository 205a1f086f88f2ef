#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Image;
}  // namespace Velmora::Engine

namespace Velmora {

/// Points out a screen's controls by blinking their glows twice.
class SequenceGlowChanger final : public Component {
public:
    void TriggerSequence() { Start(Blink()); }

    VELMORA_FIELDS(_images)
    VELMORA_HANDLERS_WITH(Component, TriggerSequence)

private:
    void OnDisable() override { SetAlphas(0); }
    Routine Blink();
    void SetAlphas(float alpha);

    std::vector<Ref<Image>> _images;
};

}  // namespace Velmora
