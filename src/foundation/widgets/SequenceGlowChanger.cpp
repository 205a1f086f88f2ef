/*
 * Blinks the listed images together: lit for 0.5 s, dark for 0.3 s, lit for 0.3 s, then dark.
 */
#include "foundation/widgets/SequenceGlowChanger.h"

#include "engine/ui/Image.h"

namespace Velmora {

Routine SequenceGlowChanger::Blink() {
    SetAlphas(1);
    co_await Seconds(0.5f);
    SetAlphas(0);
    co_await Seconds(0.3f);
    SetAlphas(1);
    co_await Seconds(0.3f);
    SetAlphas(0);
}

void SequenceGlowChanger::SetAlphas(float alpha) {
    // Empty entries in the list are skipped.
    for (Image* image : _images)
        if (image) image->SetAlpha(alpha);
}

}  // namespace Velmora
