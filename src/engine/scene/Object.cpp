/*
 * Keeps the tree of objects, in which a parent owns its children, and works out world placement on
 * demand. Changing a local value or the parent marks the object and everything below it as moved,
 * and WorldMatrix rebuilds a marked matrix when it is next asked for. Switching, attaching and
 * moving in the tree end in LifeCycle's Settle, which brings the components into line, while
 * destruction is merely queued there.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Globals.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Stage.h"

namespace Velmora::Engine {

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
    Expire();
    // Left to the destructor, members go in reverse order of declaration, which would destroy this
    // object's components before its children.
    _children.clear();
}

std::string Object::FullName() const {
    return _parent ? _parent->FullName() + "/" + _name : _name;
}

void Object::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) Global<LifeCycle>().Settle(*this);
}

void Object::Destroy() {
    // The flag lets an object into the queue once, however often this is called.
    if (!std::exchange(_isDoomed, true)) Global<LifeCycle>().DestroyLater(*this);
}

void Object::DestroyChildren() {
    // Going through the list directly works because Destroy queues the child and leaves the list
    // as it is.
    for (const auto& child : _children) child->Destroy();
}

void Object::KeepAcrossScenes() {
    SetParent(&Global<Stage>().LastingRoot());
}

Object& Object::SceneRoot() {
    return _parent ? _parent->SceneRoot() : *this;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    if (!parent) parent = &SceneRoot();
    if (parent == _parent) return;
    // IsInside is true for the object itself too, so this also refuses an object as its own
    // parent. Without it a branch would own itself and hang loose from the scene.
    if (parent->IsInside(*this)) throw Error("{} cannot be put inside itself", FullName());

    // These must be read before Detach, while the old parents still count.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    parent->Adopt(Detach());
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = parent->WorldScale();
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If the parent is flat
        // on some axis there is nothing to divide by, and the local scale stays as it was.
        if (above.x != 0 && above.y != 0 && above.z != 0) SetLocalScale(scale / above);
    }
    // The new parent may be active where the old one was not, or the reverse.
    Global<LifeCycle>().Settle(*this);
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out before its place is erased, as erasing it first would
// delete the object. The caller must keep the result, which is now the sole owner.
std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Object* Object::Find(std::string_view path) {
    const std::vector<std::string_view> names = Split(path, '/');
    return FindFrom(names);
}

// Each name is looked for among the descendants, nearest first. When the nearest of a name leads nowhere, a farther one
// may: two menus may both have a "Price", of which only one holds a "Value".
Object* Object::FindFrom(std::span<const std::string_view> names) {
    // The whole path has been matched.
    if (names.empty()) return this;
    std::vector<Object*> queue = Children();
    // Goes by index because pushing to the queue may move its storage. Children join behind those
    // already waiting, which makes the search breadth first.
    for (size_t next = 0; next < queue.size(); ++next) {
        Object* candidate = queue[next];
        if (candidate->_name == names.front())
            if (Object* found = candidate->FindFrom(names.subspan(1))) return found;
        for (const auto& child : candidate->_children) queue.push_back(child.get());
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The owner is set before Settle, whose calls may need it.
    attached._owner = this;
    if (_isActiveInScene) Global<LifeCycle>().Settle(attached);
    return attached;
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

Quat Object::Rotation() const {
    // The scene root is left out here and in WorldScale, but WorldMatrix includes it, so they
    // agree only while the root keeps its default placement.
    return Parent() ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Object::WorldScale() const {
    return Parent() ? _parent->WorldScale() * _scale : _scale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse. Normalizing stops rounding errors from
    // building up over repeated calls.
    SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // A scale of 0 on some axis leaves the matrix without an inverse. The answer is then the
    // origin, so SetPosition below such a parent puts the child at the parent's own position.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

const Mat4& Object::WorldMatrix() const {
    if (_hasMoved) {
        const Mat4 local = Compose(_position, _rotation, _scale);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _hasMoved = false;
        ++_placementVersion;
    }
    return _worldMatrix;
}

std::uint32_t Object::PlacementVersion() const {
    // Brings the matrix up to date first, so that a pending move is counted. Several moves between
    // two readings count as one.
    WorldMatrix();
    return _placementVersion;
}

// Below an object that is marked, all are marked already: a child's matrix is only ever made from its parent's.
void Object::MarkMoved() {
    if (std::exchange(_hasMoved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

}  // namespace Velmora::Engine
