#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Files.h"

namespace Velmora::Engine {

/// A baked sound, named by its path below baked/sound/. Fields hold one as `const SoundClip*`, which reads nothing.
class SoundClip {
public:
    explicit SoundClip(Path file) : _file(std::move(file)) {}

    static std::unique_ptr<SoundClip> Load(const std::string& name);
    static bool Exists(const std::string& name);

    const Path& File() const { return _file; }
    /// In seconds.
    float Length() const;

private:
    Path _file;
    mutable std::optional<float> _length;
};

}  // namespace Velmora::Engine
