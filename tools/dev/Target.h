#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Velmora::Dev {

/// Something on the screen, as a script names it: "Text", Component._field[2], #Object or X,Y.
class Target {
public:
    /// Throws an `Error` for a name that could never mean anything.
    explicit Target(std::string name);

    /// What it stands for that can be seen now, the frontmost first.
    std::vector<Object*> Visible() const;
    /// The texts shown on and inside it.
    std::vector<std::string> Texts() const;
    /// A point at which a touch would reach it now and be answered.
    std::optional<Vec2> TouchPoint() const;
    /// Why there is no such point.
    std::string Obstacle() const;

private:
    std::vector<Object*> Candidates() const;
    std::vector<Object*> FieldTargets() const;

    std::string _name;
    std::optional<Vec2> _point;
};

/// Throws an `Error` for a word that is not a number, or not X,Y.
float ParseNumber(std::string_view word);
Vec2 ParsePoint(std::string_view word);

}  // namespace Velmora::Dev
