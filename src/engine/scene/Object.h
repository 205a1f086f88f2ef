#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace Velmora::Engine {

class Component;

/// Whether a search also looks at objects that are not active.
enum class Hidden { Skip, Include };

/// A named place in a scene, with components and children. Make one with `Instantiate` or `NewObject`.
class Object final : public Tracked {
public:
    explicit Object(std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Scene/Parent/Name", for messages.
    std::string FullName() const;
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// Its own switch.
    bool IsActive() const { return _isActive; }
    /// It and all its parents are active, and its scene is running.
    bool IsActiveInScene() const { return _isActiveInScene; }
    void SetActive(bool isActive);
    /// Destroys it with its children at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// `Destroy` has been called on it in this frame.
    bool IsDoomed() const { return _isDoomed; }
    /// Takes it out of its scene and from under its parent, so that it outlasts scene changes.
    void KeepAcrossScenes();

    /// Null at the top of a scene.
    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// The unseen object that holds its whole scene and bears the scene's name.
    Object& SceneRoot();
    /// With null it goes to the top of its scene.
    void SetParent(Object* parent, bool keepWorldPlacement = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }
    /// A copy, so the children may be changed while going through it.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// True for itself too.
    bool IsInside(const Object& ancestor) const;
    /// The nearest descendant of that name, hidden or not. In "Panel/Title" each name is looked for below the last, and
    /// the nearest "Title" inside any "Panel" is found.
    Object* Find(std::string_view path);

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of its own and its parents' scales.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const;
    /// Differs from its last value whenever the object or a parent has moved in between.
    std::uint32_t PlacementVersion() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// On an active object the component is created and enabled at once.
    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(static_cast<Component*>(new T()))));
    }

    /// Its first component that is a `T`, which may be an interface; null if it has none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        CollectOwn(all);
        return all;
    }

    /// Looks at this object first.
    template <class T>
    T* GetInParents() const {
        T* const own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// Looks at this object first, then depth first.
    template <class T>
    T* GetInChildren(Hidden hidden = Hidden::Skip) const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : _children)
            if (T* found = child->Admits(hidden) ? child->GetInChildren<T>(hidden) : nullptr) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        std::vector<T*> all;
        Visit([&all](const Object& object) { object.CollectOwn(all); }, hidden);
        return all;
    }

    /// Calls `visit(Object&)` for this object and then its descendants, depth first. It must not move them.
    void Visit(const auto& visit, Hidden hidden = Hidden::Skip) const {
        visit(const_cast<Object&>(*this));
        for (size_t i = 0; i < _children.size(); ++i)
            if (_children[i]->Admits(hidden)) _children[i]->Visit(visit, hidden);
    }

    VELMORA_HANDLERS(SetActive, Destroy)

private:
    Object* FindFrom(std::span<const std::string_view> names);
    friend class LifeCycle;
    friend class SceneBuilder;

    bool Admits(Hidden hidden) const { return _isActive || hidden == Hidden::Include; }
    template <class T>
    void CollectOwn(std::vector<T*>& all) const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void MarkMoved();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInScene = false;
    bool _isDoomed = false;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable Mat4 _worldMatrix{1};
    mutable bool _hasMoved = true;
    mutable std::uint32_t _placementVersion = 0;
};

}  // namespace Velmora::Engine
