/*
 * Builds clips from JSON and answers questions of time and root movement about them. Load finds
 * the clip, follows "like" to the one it borrows from, reads the body's keys, then the property
 * tracks, and settles the length last. That order matters: closing a looped track uses the length
 * that the body left, and the times of events stay in seconds until the final length divides them.
 * Body keys go through fixed stages: reading, the mirrored half, the closing key of a loop, then
 * mirroring and reversing.
 */
#include "engine/animation/MotionClip.h"

#include "engine/animation/AnimationFile.h"
#include "engine/data/Codec.h"
#include "engine/data/Content.h"

namespace Velmora::Engine {
namespace {

using BodyKeys = std::vector<BodyMotion::Key>;

// `fallback` is also what ReadJson fills, so a missing member returns it untouched.
template <class T>
T ValueOr(const Json& object, std::string_view key, T fallback) {
    if (const Json* value = object.Find(key)) ReadJson(*value, fallback);
    return fallback;
}

// Equal times fail as well: after a key at 0.5 the next may not be at 0.5 again. The first key has
// only to be at 0 or later.
void RequireRisingTime(const Json& key, float time, const auto& earlierKeys) {
    if (time < 0 || (!earlierKeys.empty() && time <= earlierKeys.back().time))
        key.Fail("each key must come later than the one before");
}

// Whatever is not a bool, a number or a text counts as a vector, and FromJson<Vec3> has to cope
// with it.
PropertyTrack::Kind KindOf(const Json& value) {
    using enum PropertyTrack::Kind;
    return value.IsBool() ? Switch : value.IsNumber() ? Number : value.IsText() ? Color : Vector;
}

// A switch or a number fills all four components, so that every kind of track can be sampled and
// blended as a Vec4.
Vec4 ReadValue(const Json& value, PropertyTrack::Kind kind) {
    switch (kind) {
        case PropertyTrack::Kind::Switch: return Vec4(value.Bool());
        case PropertyTrack::Kind::Number: return Vec4(value.Float());
        case PropertyTrack::Kind::Vector: return {FromJson<Vec3>(value), 0};
        case PropertyTrack::Kind::Color: return FromJson<Color>(value, Content::Context()).Rgba();
    }
    return {};
}

PropertyTrack ReadProperty(const Json& json, const MotionClip& clip) {
    PropertyTrack property{.path = json.Key()};
    std::vector<Track::Key> keys;
    for (const Json& key : json.Elements()) {
        const std::vector<Json>& parts = key.Elements();
        if (parts.size() < 2 || parts.size() > 3) key.Fail("expected [time, value] or [time, value, ease]");
        RequireRisingTime(key, parts[0].Float(), keys);
        // The first key settles the kind for the whole track, and later keys are read as that
        // kind.
        if (keys.empty()) property.kind = KindOf(parts[1]);
        // Without an ease of its own a switch steps, as there is nothing to show between on and
        // off.
        const Ease usual = property.kind == PropertyTrack::Kind::Switch ? Ease::Step : Ease::Smooth;
        keys.push_back({parts[0].Float(),
                        parts.size() == 3 ? FromJson<Ease>(parts[2]) : usual,
                        {ReadValue(parts[1], property.kind)}});
    }
    if (keys.empty()) json.Fail("a track needs a key");
    // Closes the loop by repeating the first value at the clip's end. With a length of 2 and keys
    // at 0 and 1.5, a key at 2 leads back to the start.
    if (clip.loops && keys.back().time < clip.length) keys.push_back({clip.length, keys[0].ease, keys[0].values});
    property.track = Track(std::move(keys), clip.loops);
    return property;
}

/// Leaves the times of the events in seconds.
BodyKeys ReadBodyKeys(const Json& list, const AnimationFile& file, Vec3 velocity, std::vector<TimedEvent>& events) {
    if (!file.rig) list.Fail("key poses need the file to name its \"rig\"");
    if (list.Elements().empty()) list.Fail("a clip needs a key");
    BodyKeys keys;
    for (const Json& json : list.Elements()) {
        // Each key builds on the one before, so it need name only what changes. The first builds
        // on a fresh KeyPose with the root at zero.
        const BodyMotion::Key last = keys.empty() ? BodyMotion::Key{0, {}, KeyPose(*file.rig), Vec4(0)} : keys.back();
        BodyMotion::Key key{json["time"].Float(), ValueOr(json, "ease", Ease::Smooth), last.pose,
                            Vec4(ValueOr(json, "root", Vec3(last.root)), ValueOr(json, "rootYaw", last.root.w))};
        RequireRisingTime(json, key.time, keys);
        // Must come before Apply, so that a foot the key does place overrides the one left behind.
        // With a velocity of 1.5 and keys 0.4 s apart, the body travels 0.6 besides any change of
        // its root.
        key.pose.LeaveFeetBehind(Vec3(key.root - last.root) + velocity * (key.time - last.time));
        key.pose.Apply(json, file);
        if (const Json* names = json.Find("event"))
            for (const Json* name : names->OneOrMany()) events.push_back({name->Text(), key.time});
        keys.push_back(std::move(key));
    }
    return keys;
}

// Both loops run over copies, because adding to a vector while walking it would invalidate the
// iterators. With a half of 0.5, keys at 0 and 0.25 gain mirrored ones at 0.5 and 0.75.
void AddMirroredHalf(BodyKeys& keys, std::vector<TimedEvent>& events, float half) {
    for (BodyMotion::Key key : BodyKeys(keys)) {
        key.time += half;
        key.pose.Mirror();
        keys.push_back(std::move(key));
    }
    for (const TimedEvent& event : std::vector(events)) events.push_back({event.name, event.time + half});
}

// A mirror image flips sideways movement and the turn about the up axis, hence the signs of `x`
// and `w`.
void Mirror(BodyKeys& keys, Vec3& velocity) {
    velocity.x *= -1;
    for (BodyMotion::Key& key : keys) {
        key.pose.Mirror();
        key.root *= Vec4(-1, 1, 1, -1);
    }
}

// Needs the final key and body length, since each time becomes the length minus itself: keys at 0,
// 0.3 and 1 of a 1 s clip end up at 0, 0.7 and 1. Turning the list round first keeps the times
// rising.
void Reverse(BodyKeys& keys, Vec3& velocity, MotionClip& clip) {
    velocity *= -1;
    std::ranges::reverse(keys);
    // A copy, because the loop changes the first key's root at once. Subtracting it makes the
    // reversed clip start with its root at zero.
    const Vec4 start = keys[0].root;
    for (BodyMotion::Key& key : keys) key = {clip.length - key.time, Ease::Smooth, key.pose, key.root - start};
    for (TimedEvent& event : clip.events) event.time = clip.length - event.time;
}

/// `variation` is the clip that is "like" this one, or else this one again.
void ReadBody(MotionClip& clip, const AnimationFile::Entry& source, const Json& variation) {
    const Json& json = *source.json;
    Vec3 velocity = ValueOr(json, "velocity", Vec3(0));
    BodyKeys keys = ReadBodyKeys(json["keys"], *source.file, velocity, clip.events);
    if (ValueOr(json, "symmetric", false)) {
        // The mirrored half begins at half the length, so a first half that reached it would break
        // the rising order. Without a "length" this fails for any keys, as half of it is 0.
        if (keys.back().time >= clip.length / 2) json.Fail("a symmetric clip's keys end before half its \"length\"");
        AddMirroredHalf(keys, clip.events, clip.length / 2);
    }
    clip.length = std::max(clip.length, keys.back().time);
    // The closing key takes the first pose but the last root, so the limbs come round while the
    // distance covered is kept.
    if (clip.loops && keys.back().time < clip.length)
        keys.push_back({clip.length, keys[0].ease, keys[0].pose, keys.back().root});
    // These flags come from the clip asked for, so a clip that is "like" a mirrored one is not
    // mirrored unless it says so itself.
    if (ValueOr(variation, "mirror", false)) Mirror(keys, velocity);
    if (ValueOr(variation, "reverse", false)) Reverse(keys, velocity, clip);
    clip.body.emplace(*source.file->rig, keys, velocity, clip.loops);
}

}  // namespace

std::unique_ptr<MotionClip> MotionClip::Load(const std::string& name) {
    const AnimationFile::Entry entry = AnimationFile::FindAnywhere("clips", name);
    if (!entry.json) throw Error("there is no clip \"{}\" in content/animations/", name);
    const Json* like = entry.json->Find("like");
    if (like) entry.json->AllowOnly({"like", "mirror", "reverse"});
    const AnimationFile::Entry source = like ? entry.file->Named("clips", *like) : entry;
    const Json& json = *source.json;
    // "like" is not in this list, so a clip cannot borrow from one that itself borrows.
    json.AllowOnly({"length", "loop", "velocity", "symmetric", "mirror", "reverse", "keys", "tracks"});

    // MotionClip has no constructor: the arguments fill its first three fields in the order they
    // are declared.
    auto clip = std::make_unique<MotionClip>(name, ValueOr(json, "length", 0.0f), ValueOr(json, "loop", false));
    if (like || json.Find("keys")) ReadBody(*clip, source, *entry.json);
    if (const Json* tracks = json.Find("tracks"))
        for (const Json& track : tracks->Members()) clip->properties.push_back(ReadProperty(track, *clip));
    for (const PropertyTrack& property : clip->properties)
        clip->length = std::max(clip->length, property.track.EndTime());
    // A single pose lasts a second.
    if (clip->length <= 0) clip->length = 1;
    // Only now is the length final, and it is above zero. An event at 0.6 s of a 1.2 s clip ends
    // up at 0.5.
    for (TimedEvent& event : clip->events) event.time /= clip->length;
    return clip;
}

// With a length of 2, a time of 1.25 gives 0.5 s in a loop and 2 s otherwise. A loop at exactly 1
// is back at 0 s.
float MotionClip::SecondsAt(float normalizedTime) const {
    return length * (loops ? glm::fract(normalizedTime) : Clamp01(normalizedTime));
}

Vec4 MotionClip::RootMotion(float from, float to) const {
    if (!body) return Vec4(0);
    const Vec4 before = body->RootAt(SecondsAt(from));
    Vec4 motion = body->RootAt(SecondsAt(to)) - before;
    // Adds the travel of each round begun in between. In a 2 s loop moving 1 a second, going from
    // 0.9 to 1.1 compares 1.8 with 0.2, which gives -1.6; one round's 2 makes it 0.4.
    if (loops) motion += (body->RootAt(length) - body->RootAt(0)) * (std::floor(to) - std::floor(from));
    // Undoes the turn the root had at `from`, which makes the movement relative to the way the
    // figure faced then.
    return {AngleAxis(-before.w, kUp) * Vec3(motion), motion.w};
}

}  // namespace Velmora::Engine
