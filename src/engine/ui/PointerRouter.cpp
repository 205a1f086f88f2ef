/*
 * Turns the frame's touches, key presses and wheel into calls on pointer handlers. Fingers and
 * keys each have a contact that lives from press to release, and both go through the same `Press`
 * and `Release`. The contact keeps separate lists of the handlers that were pressed, entered or
 * dragged, so that later messages reach those that got the first one. Only fingers pass through
 * `Move`, so a key cannot start a drag.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Text.h"
#include "engine/platform/Input.h"
#include "engine/ui/TextField.h"

namespace Velmora::Engine {
namespace {

using Message = void (PointerHandler::*)(const Pointer&);

std::vector<Ref<Component>> Remember(const Object* object) {
    std::vector<Ref<Component>> handlers;
    if (object)
        for (PointerHandler* handler : HandlersOf(*object)) handlers.emplace_back(dynamic_cast<Component*>(handler));
    return handlers;
}

void Send(const std::vector<Ref<Component>>& handlers, Message message, const Pointer& pointer) {
    // References that have become null are skipped. `Component` and `PointerHandler` are separate
    // bases, hence the dynamic cast across.
    for (Component* component : handlers)
        if (component) component->Guard([&] { (dynamic_cast<PointerHandler*>(component)->*message)(pointer); });
}

bool IsAnswering(const Object* object) {
    return object && object->IsActiveInScene() && WouldAnswer(*object);
}

}  // namespace

void PointerRouter::Run() {
    // Hit tests below depend on where widgets are, so layout comes first.
    Canvas::LayOutAll();
    for (Touch& touch : Input::Touches()) Follow(touch);
    FollowKeys();
    if (Input::Wheel() != 0) TurnWheel();
}

void PointerRouter::Follow(Touch& touch) {
    Contact& contact = _fingers[touch.id];
    contact.pointer = {touch.id, touch.position, touch.delta, touch.start};
    if (touch.phase == TouchPhase::Began) {
        const WidgetHit hit = HitTest(touch.position);
        touch.beganOnInterface = hit.widget != nullptr;
        // Focus leaves the text field before the press is sent, unless the touch landed on that
        // very field.
        if (TextField* field = TextField::Focused(); field && hit.receiver != &field->Owner()) field->Unfocus();
        Press(contact, hit);
    }
    // Also runs in the frame in which the touch ends, so the last stretch of movement arrives
    // before the release.
    if (touch.delta != Vec2(0)) Move(contact);
    if (touch.phase != TouchPhase::Ended) return;
    // Testing `origin` first keeps a touch that began on nothing and ends on nothing from counting
    // as a match.
    Release(contact, !touch.cancelled && contact.origin && HitTest(touch.position).receiver == contact.origin);
    _fingers.erase(touch.id);
}

void PointerRouter::FollowKeys() {
    for (auto held = _keys.begin(); held != _keys.end();) {
        if (Input::IsKeyHeld(held->first)) {
            ++held;
            continue;
        }
        // A key has no position to leave the widget, so letting go may always click, subject to
        // the checks in `Release`.
        Release(held->second, true);
        held = _keys.erase(held);
    }
    // While a text field has focus no key presses a widget, but keys already held have been
    // released above.
    if (!Input::WasAnyPressed() || TextField::Focused()) return;
    const std::vector<ShownWidget> widgets = Canvas::ShownWidgets();
    for (auto shown = widgets.rbegin(); shown != widgets.rend(); ++shown)
        for (const std::string_view key : Split(shown->widget->key, ','))
            if (Input::WasKeyPressed(key) && !_keys.contains(key)) PressByKey(*shown->widget, key);
}

void PointerRouter::PressByKey(const Widget& widget, std::string_view key) {
    const Vec2 point = widget.ScreenRect().Centre();
    const WidgetHit hit = HitTest(point);
    // A widget covered at its centre by another receiver cannot be pressed by key.
    if (!hit.receiver || hit.receiver != ReceiverOf(&widget.Owner())) return;
    Contact& contact = _keys[std::string(key)];
    // Each key press gets a fresh id, counting down from -1001.
    contact.pointer = {.id = --_lastKeyId, .position = point, .start = point};
    Press(contact, hit);
}

void PointerRouter::TurnWheel() {
    for (Object* object = HitTest(Input::PointerPosition()).receiver; object; object = object->Parent())
        for (PointerHandler* handler : HandlersOf(*object))
            if (handler->OnWheel(Input::Wheel())) return;
}

void PointerRouter::Press(Contact& contact, const WidgetHit& hit) {
    // Set even for a refused press, so that a drag can still be offered to the objects above.
    // `pressed` stays empty then, which rules out a later up or click.
    contact.origin = hit.receiver;
    if (!hit.interactable) {
        Send(Remember(hit.receiver), &PointerHandler::OnPointerRefused, contact.pointer);
        return;
    }
    Hover(contact, hit.receiver);
    contact.pressed = Remember(hit.receiver);
    Send(contact.pressed, &PointerHandler::OnPointerDown, contact.pointer);
}

void PointerRouter::Move(Contact& contact) {
    constexpr float kSlop = 12;  // canvas units that a tapping finger may slip
    const Pointer& pointer = contact.pointer;
    if (IsAnswering(contact.origin)) Send(contact.pressed, &PointerHandler::OnPointerMove, pointer);
    // Measured from where the finger came down, not per frame: at 2 pixels per unit it must be
    // more than 24 pixels away.
    if (!contact.hasMoved && glm::distance(pointer.position, pointer.start) > kSlop * Canvas::PixelsPerUnit())
        OfferDrag(contact);
    Send(contact.dragged, &PointerHandler::OnDrag, pointer);
    // A drag suspends hovering: the empty hit makes `Hover` send the exits.
    const WidgetHit hit = contact.dragged.empty() ? HitTest(pointer.position) : WidgetHit{};
    Hover(contact, hit.interactable ? hit.receiver : nullptr);
}

void PointerRouter::OfferDrag(Contact& contact) {
    // Set before anyone is asked, so the offer is made once per contact even if nobody agrees.
    contact.hasMoved = true;
    const auto takes = [&](const PointerHandler* handler) { return handler->TakesDrag(contact.pointer); };
    for (Object* object = contact.origin; object; object = object->Parent()) {
        if (!IsAnswering(object) || std::ranges::none_of(HandlersOf(*object), takes)) continue;
        contact.dragged = Remember(object);
        // Emptying `pressed` gives these handlers their up now and keeps `Release` from sending a
        // second one or a click. An object that takes its own drag stays pressed.
        if (object != contact.origin)
            Send(std::exchange(contact.pressed, {}), &PointerHandler::OnPointerUp, contact.pointer);
        return;
    }
}

void PointerRouter::Hover(Contact& contact, Object* receiver) {
    // Null never returns early, so remembered handlers get their exit even if `hovered` has itself
    // become null.
    if (receiver && contact.hovered == receiver) return;
    contact.hovered = receiver;
    Send(std::exchange(contact.entered, Remember(receiver)), &PointerHandler::OnPointerExit, contact.pointer);
    Send(contact.entered, &PointerHandler::OnPointerEnter, contact.pointer);
}

void PointerRouter::Release(Contact& contact, bool mayClick) {
    // Decided before `OnPointerUp` is sent, since a handler may hide or disable the object in
    // response.
    const bool clicks = mayClick && contact.dragged.empty() && IsAnswering(contact.origin);
    Send(contact.pressed, &PointerHandler::OnPointerUp, contact.pointer);
    if (clicks) Send(contact.pressed, &PointerHandler::OnClick, contact.pointer);
    Send(contact.dragged, &PointerHandler::OnDragEnd, contact.pointer);
    Hover(contact, nullptr);
}

}  // namespace Velmora::Engine
