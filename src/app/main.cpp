/*
 * Reads the command line, starts crash reporting, builds the Game and runs it until Play returns.
 */
#include <CLI/CLI.hpp>
#include <random>
#include <string>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "engine/Game.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Device.h"
#include "engine/scene/Stage.h"

using namespace Velmora;

// In a function try block the locals, game among them, are already destroyed when the handler
// prints the message.
int main(int argc, char** argv) try {
    GameOptions options{.dataFolder = Device::DefaultDataFolder(), .seed = std::random_device()(), .interactive = true};

    CLI::App app("Velmora, a pirate adventure. F11 switches to full screen and back; Escape is the back key.",
                 "velmora");
    app.set_version_flag("--version", "Velmora " + Device::Version());
    AddCommonOptions(app, options);
    std::string scene;
    app.add_option("--scene", scene, "For developers: opens this scene in place of the first, such as dev/Widgets")
        ->type_name("NAME");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too, with exit code 0. The other codes all become
        // 1.
        return app.exit(error) == 0 ? 0 : 1;
    }

    // Must follow parsing, since --data-dir may have changed the folder.
    StartCrashReporter(options.dataFolder / "crash.txt");
    Game game(options, InstallGame);
    // Of two requests in one frame the later wins, so the first scene is never made.
    Global<Stage>().Load(0);
    if (!scene.empty()) Global<Stage>().Load(scene);
    game.Play();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
