#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/core/Math.h"

namespace Velmora::Engine {

/// The two stages of a shader. `shared` goes before both; in it, `VARYING` is an output of one and an input of the
/// other.
struct ShaderSource {
    const char* shared;
    const char* vertex;
    const char* fragment;
};

/// A linked shader. Setting a uniform that it does not have does nothing.
class Program {
public:
    /// Makes the variant with those blank-separated names defined current, compiling it on first use.
    static Program& Use(const ShaderSource& source, const std::string& defines = "");
    /// Starts counting which variants are used, for `ReleaseUnused`.
    static void StartCountingUse();
    /// Deletes the variants that nothing has used since `StartCountingUse`; one is linked again when next used.
    static void ReleaseUnused();

    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vec2 value);
    void Set(std::string_view name, Vec3 value);
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, const Mat4& value);
    void Set(std::string_view name, std::span<const Vec4> values);

private:
    int Location(std::string_view name);

    unsigned _name = 0;
    int _usedIn = 0;
    std::map<std::string, int, std::less<>> _locations;
};

}  // namespace Velmora::Engine
