/*
 * Runs a whole game inside a test, on a temporary folder and with time that passes only when
 * Frames ticks it. Scene and log access first makes this game the current one, since Global refers
 * to whichever game is current.
 */
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Velmora {

TestGame::TestGame(const Files& files, const std::function<void(Types&)>& install, GameOptions options) {
    options.contentOverlay = _folder.Location() / "content";
    if (options.dataFolder.empty()) options.dataFolder = _folder.Location() / "data";
    if (!options.date) options.date = DateTime{2025, 6, 15};
    // The files must be in place before the game is built below, so that it can find them while
    // starting.
    for (const auto& [name, text] : files) WriteFile(options.contentOverlay / name, text);

    _game.emplace(options, [&](Types& types) {
        Global<Log>().printsErrors = false;
        InstallGame(types);
        if (install) install(types);
    });
}

TestGame::~TestGame() {
    // Taking errors also clears them, so a test that expects some must take them itself before the
    // end.
    EXPECT_EQ(TakeErrors(), "");
}

void TestGame::Open(const std::string& objects) {
    MakeCurrent();
    WriteFile(Global<GameOptions>().contentOverlay / "scenes/Test.json", "{\"objects\": [" + objects + "]}");
    Global<Stage>().Load("Test");
    // Completes the change of scene without a tick, so the objects can be found before their first
    // frame.
    Global<Stage>().FinishFrame();
}

void TestGame::Frames(int count) {
    for (int i = 0; i < count; ++i) _game->Tick();
}

void TestGame::Run(float seconds) {
    Frames(RoundHalfEven(seconds / Game::kFrameSeconds));
}

Object& TestGame::Find(std::string_view path) {
    MakeCurrent();
    for (Object* root : Global<Stage>().Roots())
        if (Object* found = root->Find(path)) return *found;
    // The message carries the logged errors, which often explain why an object is absent.
    throw Error("there is no object {}. {}", path, TakeErrors());
}

std::string TestGame::TakeErrors() {
    MakeCurrent();
    return fmt::format("{}", fmt::join(Global<Log>().TakeErrors(), "\n"));
}

}  // namespace Velmora
