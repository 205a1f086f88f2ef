/*
 * Turns the frame's touches into press and tap calls on objects in the 3D scene. A new touch is
 * resolved by a raycast from the main camera, and the object found is remembered under the
 * finger's id until the finger strays, is cancelled or lifts.
 */
#include "engine/physics/WorldTaps.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace Velmora::Engine {
namespace {

void Tell(const Object* object, void (TapListener::*call)()) {
    if (!object) return;
    for (Component* component : object->GetAll<Component>())
        if (auto* listener = component->IsLive() ? dynamic_cast<TapListener*>(component) : nullptr)
            component->Guard([&] { (listener->*call)(); });
}

}  // namespace

Object* WorldTaps::TargetAt(Vec2 point) {
    const Camera* camera = Camera::Main();
    const auto hit = camera ? Physics::Raycast(camera->ScreenToRay(point), camera->lens.far) : std::nullopt;
    Object* object = hit ? &hit->collider->Owner() : nullptr;
    while (object && !object->Get<TapListener>()) object = object->Parent();
    return object;
}

void WorldTaps::Update() {
    const float slop = Screen::Size().y * 0.04f;
    for (const Touch& touch : Input::Touches()) {
        if (touch.beganOnInterface) continue;
        if (touch.phase == TouchPhase::Began)
            Tell(_pressed[touch.id] = TargetAt(touch.position), &TapListener::OnWorldPress);
        // A finger may stray from its start by 4% of the screen height, 28.8 pixels at 720. This
        // erase must come before the extract below, so that a touch that ends too far off or
        // cancelled taps nothing.
        if (glm::distance(touch.position, touch.start) > slop || touch.cancelled) _pressed.erase(touch.id);
        if (touch.phase != TouchPhase::Ended) continue;
        if (const auto pressed = _pressed.extract(touch.id)) Tell(pressed.mapped(), &TapListener::OnWorldTap);
    }
}

}  // namespace Velmora::Engine
