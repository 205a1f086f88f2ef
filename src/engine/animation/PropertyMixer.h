#pragma once

#include <functional>

#include "engine/animation/MotionClip.h"

namespace Velmora::Engine {

class Object;

/// Blends the tracks of clips and writes the result to the objects and fields they name.
/// A property that no playing clip has a track for keeps its value.
class PropertyMixer {
public:
    /// Finds what a clip's tracks name, or throws an `Error`.
    void Bind(Object& root, const MotionClip& clip);
    /// Lays a clip over what has been mixed since the last write.
    void Mix(Object& root, const MotionClip& clip, float normalizedTime, float share);
    void Write();

private:
    struct Property {
        std::function<void(Vec4)> write;
        std::optional<Vec4> value;
    };

    Property& PropertyOf(Object& root, const MotionClip& clip, const PropertyTrack& track);

    std::map<std::string, Property> _properties;
};

}  // namespace Velmora::Engine
