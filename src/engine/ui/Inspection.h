#pragma once

#include <string>
#include <vector>

#include "engine/ui/HitTest.h"

// What tools and tests need to see the interface as a player does. `HitTest` says what a touch at a point would reach,
// `Slider::HandlePoint` where a handle is, and `WidgetCounters` how much work was done.
namespace Velmora::Engine {

struct VisibleWidget {
    Object* object;
    /// What its own label reads, without tags; empty if it has none.
    std::string text;
    /// In pixels, after clipping. On a screen canvas it may reach beyond the screen.
    Rect rect;
    /// It is, or lies inside, something that answers to touches.
    bool interactable;
};

/// From the back to the front. Those that are faded out, clipped away or wholly off the screen are left out.
std::vector<VisibleWidget> VisibleWidgets();

/// A line for each text that overflows or is too small, widget off the screen and touch target that is too small.
std::vector<std::string> LayoutFaults();

}  // namespace Velmora::Engine
