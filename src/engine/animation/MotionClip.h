#pragma once

#include "engine/animation/BodyMotion.h"

namespace Velmora::Engine {

/// A named event at a moment of a clip, from 0 to 1.
struct TimedEvent {
    std::string name;
    float time = 0;
};

/// One property of one object through a clip.
struct PropertyTrack {
    enum class Kind { Number, Switch, Vector, Color };

    /// "Lid.rotation", "Panel/FadeGroup.alpha"
    std::string path;
    Kind kind = Kind::Number;
    Track track;
};

/// A stretch of movement for a skeleton, for plain objects or for both. Its name is "file/Clip".
class MotionClip {
public:
    static std::unique_ptr<MotionClip> Load(const std::string& name);

    /// The moment shown at a normalised time, which counts on through the rounds of a loop.
    float SecondsAt(float normalizedTime) const;
    /// The root's movement between two normalised times as the figure sees it, and in `w` its turn.
    Vec4 RootMotion(float from, float to) const;

    std::string name;
    float length = 0;
    bool loops = false;
    std::optional<BodyMotion> body;
    std::vector<PropertyTrack> properties;
    std::vector<TimedEvent> events;
};

}  // namespace Velmora::Engine
