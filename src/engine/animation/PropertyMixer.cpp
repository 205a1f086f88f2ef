/*
 * Turns the paths of property tracks into functions that write to objects and components, then
 * blends values for them. PropertyOf keeps one entry per path, which is how tracks of different
 * clips meet in one value. Mix gathers values in those entries, and Write hands them on and
 * empties them for the next round.
 */
#include "engine/animation/PropertyMixer.h"

#include "engine/data/Types.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
namespace {

using Writer = std::function<void(Vec4)>;
using Kind = PropertyTrack::Kind;

// Fields are read from JSON, so a mixed value has to become JSON again. A blended switch counts as
// on above one half.
Json AsJson(Vec4 value, Kind kind) {
    if (kind == Kind::Switch) return value.x > 0.5f;
    if (kind == Kind::Number) return value.x;
    return kind == Kind::Vector ? ToJson(Vec3(value)) : ToJson(value);
}

Object* Descend(Object& root, std::string_view path) {
    return path.empty() ? &root : root.Find(path);
}

// An empty result means that the object or the property is not there, which WriterFor takes as a
// cue to look for a component. The reference is tested again at every write.
Writer ObjectWriter(const Ref<Object>& object, std::string_view property, Kind kind) {
    const auto writer = [object](auto write) -> Writer {
        return [=](Vec4 value) {
            if (object) write(*object, value);
        };
    };
    if (!object) return {};
    if (property == "position") return writer([](Object& o, Vec4 value) { o.SetLocalPosition(value); });
    if (property == "scale") return writer([](Object& o, Vec4 value) { o.SetLocalScale(value); });
    if (property == "active") return writer([](Object& o, Vec4 value) { o.SetActive(value.x > 0.5f); });
    if (property != "rotation") return {};
    // A single number turns about the up axis alone: 30 arrives in all components, and multiplying
    // by the axis clears the others.
    const Vec3 axes = kind == Kind::Number ? kUp : Vec3(1);
    return writer([axes](Object& o, Vec4 value) { o.SetLocalRotation(FromEuler(Vec3(value) * axes)); });
}

Writer FieldWriter(const Object* object, const TypeInfo& type, std::string_view name, Kind kind) {
    if (!object) return {};
    const auto found = std::ranges::find_if(object->Components(), [&](const auto& c) { return type.isInstance(*c); });
    if (found == object->Components().end()) return {};
    const Ref<Component> component = found->get();
    // Handled before the fields, so that it goes through SetEnabled.
    if (name == "enabled") {
        return [component](Vec4 value) {
            if (component) component->SetEnabled(value.x > 0.5f);
        };
    }
    FieldList fields;
    type.listFields(*component, fields);
    if (!fields.Find(name)) return {};
    // Copies the field's entry, since the list is local. Its `value` belongs to the component,
    // hence the test before each write.
    return [component, field = *fields.Find(name), kind](Vec4 value) {
        if (component) field.read(AsJson(value, kind), field.value, {});
    };
}

/// Empty if the path leads nowhere.
Writer WriterFor(Object& root, const PropertyTrack& track) {
    const std::string_view path = track.path;
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return ObjectWriter(&root, path, track.kind);
    const std::string_view owner = path.substr(0, dot), property = path.substr(dot + 1);
    // An object's own property wins. "Lid.rotation" ends here if there is an object "Lid".
    if (Writer writer = ObjectWriter(Descend(root, owner), property, track.kind)) return writer;

    // For "Panel/FadeGroup.alpha" this is 6, which splits the owner into "Panel/" and "FadeGroup".
    // Without a slash `rfind` gives npos, adding 1 wraps to 0, and the type is sought on the root
    // itself.
    const size_t typeStart = owner.rfind('/') + 1;
    const TypeInfo* type = Global<Types>().Find(owner.substr(typeStart));
    return type ? FieldWriter(Descend(root, owner.substr(0, typeStart)), *type, property, track.kind) : Writer();
}

}  // namespace

// The path alone is the key, so a later track with the same path uses the writer made for the
// first one's kind. References stay valid as entries are added, because a std::map does not move
// them.
PropertyMixer::Property& PropertyMixer::PropertyOf(Object& root, const MotionClip& clip, const PropertyTrack& track) {
    if (const auto found = _properties.find(track.path); found != _properties.end()) return found->second;
    Writer writer = WriterFor(root, track);
    if (!writer) throw Error("the clip {} moves \"{}\", which {} lacks", clip.name, track.path, root.FullName());
    return _properties[track.path] = {std::move(writer)};
}

// Fills the entries ahead of time, so that a bad path throws here and not in the middle of
// playing.
void PropertyMixer::Bind(Object& root, const MotionClip& clip) {
    for (const PropertyTrack& track : clip.properties) PropertyOf(root, clip, track);
}

void PropertyMixer::Mix(Object& root, const MotionClip& clip, float normalizedTime, float share) {
    for (const PropertyTrack& track : clip.properties) {
        Vec4 value;
        track.track.Sample(clip.SecondsAt(normalizedTime), &value, 1);
        std::optional<Vec4>& mixed = PropertyOf(root, clip, track).value;
        // The first value since the last write counts whole, whatever its share, as there is
        // nothing to blend it with. A 10 followed by a 20 with a share of 0.5 gives 15.
        mixed = mixed ? Lerp(*mixed, value, share) : value;
    }
}

void PropertyMixer::Write() {
    // Emptying the value as it is taken means that a property nobody mixes next time is not
    // written again.
    for (auto& [path, property] : _properties)
        if (const std::optional<Vec4> value = std::exchange(property.value, std::nullopt)) property.write(*value);
}

}  // namespace Velmora::Engine
