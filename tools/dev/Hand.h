#pragma once

#include <map>
#include <span>
#include <string>

#include "dev/Simulation.h"
#include "engine/core/Math.h"

namespace Velmora::Dev {

/// Touches the screen and presses keys as a player does, taking the frames that each movement takes.
class Hand {
public:
    explicit Hand(Simulation& game) : _game(game) {}

    /// Puts a new finger down and gives its number.
    int Press(Vec2 point);
    void Move(int finger, Vec2 point);
    void Release(int finger);

    void Tap(Vec2 point, float seconds = 0.05f);
    /// One stroke through the points, which rests at the last so that it flings nothing.
    void Draw(std::span<const Vec2> points);
    void Drag(Vec2 from, Vec2 to);
    /// Two fingers either side of a point, moving apart by that many pixels, or together for a negative number.
    void Pinch(Vec2 centre, float pixels);
    void Key(const std::string& name);
    void Type(const std::string& text);

private:
    int Touch(Vec2 point);

    Simulation& _game;
    std::map<int, Vec2> _fingers;
};

}  // namespace Velmora::Dev
