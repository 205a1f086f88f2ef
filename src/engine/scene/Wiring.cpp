/*
 * Text in content is turned into objects, components and handlers here. PathFinder walks the tree
 * for a path, Resolve adds the error for a path that leads nowhere, and ResolveTarget also
 * understands assets and component names. ResolveCalls splits each entry of an event list into
 * target and handler and lets Bind find the handler. The tree must be complete before any of this
 * runs, as only objects already in it can be found.
 */
#include "engine/scene/Wiring.h"

#include "engine/core/Text.h"

namespace Velmora::Engine {
namespace {

using Detail::Accepts;

/// Finds what a path in content means. Each name is the nearest object so called: first the object itself and what is
/// inside it, then what is inside its parent, and so on outward. "." is the object, ".." its parent, and "*" any name.
class PathFinder {
public:
    // The finder keeps references and views into its arguments, so it must not outlive them.
    PathFinder(const Json& source, std::string_view path, const Accepts& accepts)
        : _source(source), _names(Split(path, '/')), _accepts(accepts) {}

    Object* From(Object& origin) const {
        // Such a path is followed from the origin alone; the search does not widen to outer
        // objects.
        if (_names.empty() || _names[0] == "." || _names[0] == "..") return Follow(origin, 0);
        const Object* searched = nullptr;
        // From Body, "Arm/Hand" first fails to match Body itself, then Below finds Arm inside it
        // and, from there, the nearest Hand within Arm. Had nothing fitted, the same would be
        // tried from Body's parent, leaving out Body's own branch.
        for (Object* scope = &origin; scope; searched = scope, scope = Outside(*scope)) {
            if (Object* found = Matches(*scope, 0) ? Follow(*scope, 1) : nullptr) return found;
            if (Object* found = Below(*scope, 0, searched)) return found;
        }
        return nullptr;
    }

private:
    static Object* Outside(Object& object) {
        if (object.Parent()) return object.Parent();
        // An object without a parent may still not be its scene's root, and then the root is the
        // next step out. From the root there is none, which keeps the search within one scene.
        return &object == &object.SceneRoot() ? nullptr : &object.SceneRoot();
    }

    bool Matches(const Object& object, size_t step) const {
        return _names[step] == "*" || _names[step] == object.Name();
    }

    Object* Follow(Object& object, size_t step) const {
        if (step == _names.size()) return _accepts(object) ? &object : nullptr;
        if (_names[step] == ".") return Follow(object, step + 1);
        if (_names[step] == "..") return Outside(object) ? Follow(*Outside(object), step + 1) : nullptr;
        // No branch is left out here, since a path may lead back to where it began: from Hand
        // inside Arm, "Arm/Hand" goes out to Arm and must find Hand again.
        return Below(object, step, nullptr);
    }

    Object* Below(Object& scope, size_t step, const Object* except) const {
        std::vector<Object*> level = scope.Children(), deeper;
        std::erase(level, except);
        // The search goes level by level, and the first level with a match wins. What counts is
        // the depth of the object matching this step, not that of the path's end.
        for (; !level.empty(); level.swap(deeper), deeper.clear()) {
            Object* found = nullptr;
            for (Object* candidate : level) {
                if (Object* end = Matches(*candidate, step) ? Follow(*candidate, step + 1) : nullptr) {
                    // Two matches on one level are equally near, so this is an error and not a
                    // choice by order.
                    if (found) _source.Fail("this could be {} or {}", found->FullName(), end->FullName());
                    found = end;
                }
                for (int i = 0; i < candidate->ChildCount(); ++i) deeper.push_back(&candidate->Child(i));
            }
            if (found) return found;
        }
        return nullptr;
    }

    const Json& _source;
    std::vector<std::string_view> _names;
    const Accepts& _accepts;
};

Object* Resolve(const Json& source, std::string_view path, const ReadContext& context, const Accepts& accepts,
                const std::function<std::string()>& wanted) {
    if (!context.origin) source.Fail("only a component can refer to an object");
    Object* const found = PathFinder(source, path, accepts).From(*context.origin);
    // When references are not needed, a path that leads nowhere gives null. An ambiguous one is
    // still an error.
    if (!found && context.needsReferences)
        source.Fail("from {}, \"{}\" leads to no {}", context.origin->FullName(), path, wanted());
    return found;
}

Component* InstanceOn(const Object& object, const TypeInfo& type) {
    for (const auto& component : object.Components())
        if (type.isInstance(*component)) return component.get();
    return nullptr;
}

/// "@asset", "Path/Component", "Component" for the nearest one, or "Path" for the object itself.
Tracked* ResolveTarget(const Json& source, std::string_view target, const ReadContext& context) {
    if (target.starts_with('@')) {
        Json name = source;
        name.Assign(std::string(target.substr(1)));
        return &Assets::Read(name, typeid(Asset));
    }
    const size_t slash = target.rfind('/');
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is tried as a
    // type name. A component type's name in last place wins over an object so called.
    const TypeInfo* type = Global<Types>().Find(target.substr(slash + 1));
    if (!type || type->kind != TypeKind::Component)
        return Resolve(source, target, context, [](const Object&) { return true; }, [] { return "object"; });

    // Only objects that have the component are accepted, so for "Door/Hinge" a nearer Door without
    // a Hinge is passed over. A bare "Hinge" becomes the path "*", which begins with the origin
    // itself.
    const auto hasOne = [type](const Object& object) { return InstanceOn(object, *type) != nullptr; };
    const std::string_view path = slash == target.npos ? "*" : target.substr(0, slash);
    const Object* object = Resolve(source, path, context, hasOne, [type] { return type->name; });
    return object ? InstanceOn(*object, *type) : nullptr;
}

BoundHandler Bind(Tracked& target, std::string_view name, const HandlerCall& call) {
    HandlerFinder finder(name, call);
    // The finder is shown the handlers of objects or components in general, then those registered
    // for the target's actual type. A name found in none of them is an error.
    if (auto* object = dynamic_cast<Object*>(&target)) object->ListHandlers(finder);
    if (auto* component = dynamic_cast<Component*>(&target)) component->ListHandlers(finder);
    if (const TypeInfo* type = Global<Types>().Find(typeid(target))) type->listHandlers(target, finder);
    if (!finder.bound) call.source.Fail("{} lists no handler {}", Types::NameOf(typeid(target)), name);
    return finder.bound;
}

}  // namespace

Object* Detail::ResolveObject(const Json& json, const ReadContext& context, const std::type_info& wanted,
                              const Accepts& accepts) {
    if (json.IsNull()) return nullptr;
    return Resolve(json, json.Text(), context, accepts, [&] { return Types::NameOf(wanted); });
}

std::vector<Detail::WiredCall> Detail::ResolveCalls(const Json& json, const ReadContext& context,
                                                    const std::type_info& eventArgument) {
    std::vector<WiredCall> calls;
    if (json.IsNull()) return calls;
    for (const Json* entry : json.OneOrMany()) {
        if (entry->IsObject()) entry->AllowOnly({"call", "with"});
        const std::string_view text = (entry->IsObject() ? (*entry)["call"] : *entry).Text();
        // The last dot divides the text, so a target may contain dots itself: "@door.v2.Open"
        // means the handler Open on "@door.v2".
        const size_t dot = text.rfind('.');
        if (dot == text.npos) entry->Fail("expected \"Target.Handler\", found \"{}\"", text);
        const HandlerCall call{*entry, entry->IsObject() ? entry->Find("with") : nullptr, eventArgument, context};
        // The target is null only where references are not needed. The call is then left out, and
        // its handler's name goes unchecked.
        if (Tracked* target = ResolveTarget(*entry, text.substr(0, dot), context))
            calls.push_back({target, Bind(*target, text.substr(dot + 1), call)});
    }
    return calls;
}

}  // namespace Velmora::Engine
