#pragma once

#include <map>
#include <optional>

#include "engine/Game.h"
#include "engine/scene/Stage.h"

namespace Velmora {

/// A whole game with no window and no scene, on the real content plus the files given. It has a data folder of its own.
/// An error left in its log fails the test.
class TestGame {
public:
    /// Paths below content/ and what they hold. A file here stands in for the real one of that name.
    using Files = std::map<std::string, std::string>;

    /// `install` adds types that only the test has. The folders in `options` are filled in if they are empty.
    explicit TestGame(const Files& files = {}, const std::function<void(Types&)>& install = {},
                      GameOptions options = {});
    ~TestGame();

    /// Replaces all scenes with one that holds these objects, written as in a scene file. No frame has run in it yet.
    void Open(const std::string& objects);
    void Frames(int count = 1);
    void Run(float seconds);
    void MakeCurrent() { _game->MakeCurrent(); }

    /// The object of that name or path, hidden or not. Throws if there is none.
    Object& Find(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        return *Ref<T>(Find(path).Get<T>());
    }

    /// The errors logged since the last call, a line each.
    std::string TakeErrors();

private:
    TemporaryFolder _folder;
    std::optional<Game> _game;
};

}  // namespace Velmora
