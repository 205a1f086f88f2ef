/*
 * Reports what the interface shows at the moment of the call, as a list of visible widgets and a
 * list of layout faults. Both walk the canvases' shown widgets and share ClippedScreenRect for the
 * place on the screen and LivePart for components that are switched on. Nothing is kept between
 * calls.
 */
#include "engine/ui/Inspection.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Velmora::Engine {
namespace {

// Clipping happens in surface space, before a canvas in the world is projected; there the result
// is the box around the projected corners. An empty rectangle is returned before projection.
Rect ClippedScreenRect(const ShownWidget& shown) {
    const Canvas& canvas = *shown.state.canvas;
    const Rect rect = Overlap(canvas.SurfaceRect(*shown.widget), shown.state.clip);
    if (!canvas.inWorld || !HasArea(rect)) return rect;
    return BoundsOf(rect, [&](Vec2 corner) { return canvas.OwnWidget().ToScreen(corner); });
}

template <class T>
const T* LivePart(const Widget& widget) {
    const T* part = widget.Owner().Get<T>();
    return part && part->IsLive() ? part : nullptr;
}

void FindFaults(const ShownWidget& shown, const auto& report) {
    constexpr float kSmallestTarget = 84, kTolerance = 0.6f;
    const Widget& widget = *shown.widget;
    const Label* label = LivePart<Label>(widget);
    const Control* control = LivePart<Control>(widget);
    const bool hasText = label && !label->Text().empty();
    if (hasText && label->Overflows()) report(fmt::format("the text \"{}\" overflows", label->PlainText()));
    if (hasText && label->ShownSize() < Label::kSmallestSize) report("its text is too small");
    // Text is checked on every canvas, but touch size and place only on those that are not in the
    // world.
    if (shown.state.canvas->inWorld) return;

    const Vec2 target = widget.TouchRect().Size();
    // With the tolerance, a side of 83.5 still passes and one of 83 is reported.
    if (control && control->interactable && std::min(target.x, target.y) < kSmallestTarget - kTolerance)
        report(fmt::format("its touch area is only {:.0f} by {:.0f}", target.x, target.y));

    // Pictures may bleed off the edge on purpose; what must be read or touched may not.
    const Rect rect = ClippedScreenRect(shown), screen{Vec2(-kTolerance), Screen::Size() + kTolerance};
    if (!HasArea(rect)) return;
    const Rect seen = Overlap(rect, screen);
    // Overlap leaves a rectangle that lies wholly inside unchanged, so any difference means that a
    // part is cut off. On a screen 1000 wide, a button ending at 1000.5 passes and one ending at
    // 1002 does not. A mere picture is reported only when nothing of it is left.
    if (hasText || control ? seen != rect : LivePart<Image>(widget) && !HasArea(seen)) report("it is off the screen");
}

}  // namespace

std::vector<VisibleWidget> VisibleWidgets() {
    std::vector<VisibleWidget> visible;
    for (const ShownWidget& shown : Canvas::ShownWidgets()) {
        const Rect rect = ClippedScreenRect(shown);
        Object& object = shown.widget->Owner();
        const Label* label = LivePart<Label>(*shown.widget);
        // A label without text may have no width, so its height alone keeps it in the list.
        const bool isEmptyLabel = label && label->Text().empty() && rect.max.y > rect.min.y;
        if (!isEmptyLabel && !HasArea(Overlap(rect, {Vec2(0), Screen::Size()}))) continue;
        if (label && label->color.a <= 0) continue;
        const Object* receiver = ReceiverOf(&object);
        // The same conditions as for a hit, but without asking whether something in front would
        // take the touch.
        const bool answers = shown.state.touchable && shown.state.interactable && receiver && WouldAnswer(*receiver);
        visible.push_back({&object, label ? label->PlainText() : "", rect, answers});
    }
    return visible;
}

std::vector<std::string> LayoutFaults() {
    std::vector<std::string> faults;
    for (const ShownWidget& shown : Canvas::ShownWidgets())
        FindFaults(shown, [&](const std::string& fault) {
            faults.push_back(shown.widget->Owner().FullName() + ": " + fault);
        });
    return faults;
}

}  // namespace Velmora::Engine
