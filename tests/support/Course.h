#pragma once

#include "beatemup/level/player/v2_5DController_Velmora.h"
#include "support/TestGame.h"

namespace Velmora {

/// The real player, at the origin with her on-screen controls, among some objects. She is played by keys.
class Course : public TestGame {
public:
    /// A solid block between two corners, as an object of a scene with a comma after it.
    static std::string Block(Vec2 from, Vec2 to, const std::string& name = "Block");
    /// Level ground at y = 0.
    static std::string Floor() { return Block({-30, -1}, {60, 0}, "Floor"); }
    /// One of the templates in level/objects/, standing at `x`. `more` is further keys.
    static std::string Thing(const std::string& name, float x, const std::string& more = "");

    explicit Course(const std::string& objects);

    void Press(const std::string& key);
    void Release(const std::string& key);
    /// Down for one frame and up for one.
    void Tap(const std::string& key);
    void Hold(const std::string& key, float seconds);
    /// Runs frames until the condition holds. False if it does not within that time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 5);

    v2_5DController_Velmora& Player() { return Get<v2_5DController_Velmora>("Player"); }
    Vec3 Feet() { return Find("Player").Position(); }
    /// The animation state that she is in or entering.
    std::string State();
    /// She runs and jumps again when asked. Asking moves her a little to the left.
    bool AnswersControls();
};

}  // namespace Velmora
