/*
 * Finds which widget a point of the screen falls on and which object would handle a touch there.
 * HitTest walks the shown widgets from front to back and lets ReachOf grade each as missed, near
 * or on. The first one that is on ends the walk, though a near one met before it may still win.
 * ReceiverOf climbs to the closest object with live handlers, and both the grading and the
 * interactable flag rest on that object.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/Control.h"

namespace Velmora::Engine {
namespace {

enum class Reach { Missed, Near, On };

Reach ReachOf(const ShownWidget& shown, Vec2 point) {
    const auto& [widget, state] = shown;
    if (!state.touchable) return Reach::Missed;
    const std::optional<Vec2> local = widget->FromScreen(point);
    if (!local || !widget->TouchRect().Contains(*local)) return Reach::Missed;
    // The clip is tested in the space of the canvas surface, so the local point is carried there
    // first.
    if (!state.clip.Contains(state.canvas->SurfaceMatrix(*widget) * Vec4(*local, 0, 1))) return Reach::Missed;

    if (const Object* receiver = ReceiverOf(&widget->Owner())) {
        const auto covers = [point](const PointerHandler* handler) { return handler->Covers(point); };
        // A single handler that does not cover the point lets the touch through to what lies
        // behind.
        if (!std::ranges::all_of(HandlersOf(*receiver), covers)) return Reach::Missed;
        if (receiver == &widget->Owner()) return widget->LocalRect().Contains(*local) ? Reach::On : Reach::Near;
    }
    return std::ranges::any_of(widget->Parts(), &WidgetPart::StopsTouches) ? Reach::On : Reach::Missed;
}

WidgetHit HitOn(const ShownWidget& shown) {
    Object* const receiver = ReceiverOf(&shown.widget->Owner());
    return {&shown.widget->Owner(), receiver, receiver && shown.state.interactable && WouldAnswer(*receiver)};
}

}  // namespace

WidgetHit HitTest(Vec2 screenPoint) {
    const std::vector<ShownWidget> widgets = Canvas::ShownWidgets();
    WidgetHit near;
    for (auto shown = widgets.rbegin(); shown != widgets.rend(); ++shown) {
        const Reach reach = ReachOf(*shown, screenPoint);
        if (reach == Reach::Near && !near.widget) near = HitOn(*shown);
        if (reach != Reach::On) continue;
        // A widened touch area gives way to a neighbouring control that is touched squarely.
        const WidgetHit hit = HitOn(*shown);
        // A touch just outside button A goes to A if a plain panel lies behind it, to B if it
        // lands on a separate button B, and to A again if B contains A.
        const bool isNeighbour =
            near.widget && hit.receiver && hit.receiver->Get<Control>() && !near.widget->IsInside(*hit.receiver);
        return !near.widget || isNeighbour ? hit : near;
    }
    return near;
}

bool IsOverInterface(Vec2 screenPoint) {
    return HitTest(screenPoint).widget != nullptr;
}

std::vector<PointerHandler*> HandlersOf(const Object& object) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && component->IsLive())
            handlers.push_back(handler);
    return handlers;
}

Object* ReceiverOf(Object* object) {
    while (object && HandlersOf(*object).empty()) object = object->Parent();
    return object;
}

// True as well for an object without handlers, so callers first get a receiver that has some.
bool WouldAnswer(const Object& receiver) {
    return std::ranges::all_of(HandlersOf(receiver), &PointerHandler::IsInteractable);
}

}  // namespace Velmora::Engine
