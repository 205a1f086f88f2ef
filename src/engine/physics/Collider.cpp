/*
 * Keeps a collider's shape and its link to a body up to date on demand. The body is looked up
 * again only when the scene's structure version has changed, and the solid checks the collider's
 * measures and placement whenever it is asked for.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Json.h"
#include "engine/physics/Actor.h"
#include "engine/physics/Body.h"
#include "engine/physics/Solid.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

Collider::Collider() : _solid(std::make_unique<Solid>()) {}
Collider::~Collider() = default;

void Collider::OnRead(const Json& json) const {
    // `Triangulate` returns nothing for fewer than three points or an outline it cannot cut up.
    if (shape == ColliderShape::Prism && Triangulate(outline).empty())
        json.Fail("a prism needs an outline of three or more points that does not cross itself");
}

void Collider::OnEnable() {
    LiveSet<Collider>::Join(this);
}

void Collider::OnDisable() {
    LiveSet<Collider>::Leave(this);
    _actor.reset();
}

Body* Collider::AttachedBody() {
    const std::uint64_t version = Global<LifeCycle>().StructureVersion();
    if (std::exchange(_bodyFoundAt, version) != version) _body = Owner().GetInParents<Body>();
    return _body;
}

const Solid& Collider::CurrentSolid() {
    _solid->Follow(*this);
    return *_solid;
}

Bounds Collider::WorldBounds() {
    return CurrentSolid().bounds;
}

}  // namespace Velmora::Engine
