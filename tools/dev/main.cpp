/*
 * Declares the development tool's commands and runs the one named on the command line. Each
 * command ties its options to locals of main and stores a callback that reads them by reference.
 * Nothing runs until the parse near the end, which fills in the options and then calls the chosen
 * callback. Failures travel as exceptions and end in exit code 1.
 */
#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "dev/ClipSheet.h"
#include "dev/Commands.h"
#include "dev/Script.h"

using namespace Velmora;
using namespace Velmora::Dev;

// The try covers the whole body, so an exception from setting up the options is reported like one
// from a command.
int main(int argc, char** argv) try {
    GameOptions options{.date = DateTime{2025, 6, 15}};
    // Several commands share these. They cannot clash, because exactly one command is accepted per
    // run.
    std::string path, only;
    float minutes = 1;

    CLI::App app("Runs Velmora with no window, on a simulated clock. See docs/dev-tool.md.", "velmora-dev");
    // Must come before the commands are added, since each copies the fallthrough setting when it
    // is created. Fallthrough lets the common options follow the command's name: in "bench --seed
    // 3", bench does not know --seed and passes it up to the app.
    app.require_subcommand(1)->fallthrough();
    AddCommonOptions(app, options);
    app.add_option("--seed", options.seed, "The seed of all chance (1)");
    app.add_option_function<std::string>(
        "--date", [&](const std::string& date) { options.date = ParseDate(date); },
        "Today's date, as YYYY-MM-DD (2025-06-15)");
    app.add_option("--only", only, "For gallery, monkey, bench and duels: only what has this in its name");
    app.add_option("--audio", options.audioFile, "Records the mix to a WAV file")->type_name("FILE");
    // Runs while the options are being processed, so the folder is set before the command's
    // callback starts.
    app.add_option_function<std::string>(
           "--keep-saves", [](const std::string& folder) { Simulation::KeepSavesIn(folder); },
           "Copies each version of a slot's file that the game writes into this folder")
        ->type_name("DIR");

    const auto command = [&](const char* name, const char* description, std::function<void()> run) {
        // Gives back the new subcommand, so that its own options can be chained on.
        return app.add_subcommand(name, description)->callback(std::move(run));
    };
    command("play", "Starts the game and follows a script",
            [&] { path == "-" ? PlayStandardInput(options) : PlayFile(path, options, SaveScreenshot); })
        ->add_option("SCRIPT", path, "A file, or - for standard input")
        ->required();
    command("gallery", "Pictures every screen and scene, and checks their layout",
            [&] { Gallery(options, path, only); })
        ->add_option("DIR", path, "Where the pictures go")
        ->required();
    std::string save;
    CLI::App* monkey = command("monkey", "Sends random touches and keys in each main scene",
                               [&] { Monkey(options, minutes, only, save); });
    monkey->add_option("--minutes", minutes, "Game time in all (1)")->check(CLI::PositiveNumber);
    monkey->add_option("--save", save, "The slot to start from: a file of tests/saves/, or a path (town.json)");
    command("bench", "Prints load and frame times for each scene and quality level", [&] { Bench(options, only); });
    int runs = 1;
    command("campaign", "Plays a new game to the last narration by touch alone", [&] { PlayCampaigns(options, runs); })
        ->add_option("--runs", runs, "Games in all, on the seeds from --seed on (1)")
        ->check(CLI::PositiveNumber);
    // Has to live until the parse, as the callback holds a reference to it. The help text repeats
    // the default by hand, so change both together.
    int changes = 200;
    command("memory", "Changes scene again and again and checks that memory stays level",
            [&] { Memory(options, changes); })
        ->add_option("--changes", changes, "Scene changes in all (200)")
        ->check(CLI::PositiveNumber);
    command("check", "Loads all content and tests the rules that it must keep", [&] { Check(options); });
    int count = 54;
    command("duels", "Has the fighting bot play seeded duels, and checks that each one ends",
            [&] { Duels(options, count, only); })
        ->add_option("--count", count, "Duels in all, shared among personalities and styles of play (54)")
        ->check(CLI::PositiveNumber);
    command("balance", "Checks that the first enemy loses to sound play, and not to mashing or idling",
            [&] { Balance(options); });
    ClipSheet sheet;
    CLI::App* clips =
        command("clips", "Draws animation clips frame by frame", [&] { DrawClips(options, sheet, path); });
    // Positional words are filled in the order of declaration: in "clips out.png Walk", out.png
    // goes here and Walk to PREFIX.
    clips->add_option("OUT", path, "A PNG file")->required();
    clips
        ->add_option("PREFIX", sheet.prefixes,
                     "The starts of clips' names; end one with a full stop for just that clip")
        ->required();
    clips->add_option("--frames", sheet.frames, "Frames of each clip (9)")->check(CLI::Range(2, 30));
    clips->add_option("--yaw", sheet.yaws, "The views, a row each: 0 is the front, 90 the right side (90 35)");
    clips->add_option("--model", sheet.model, "Who plays them (characters/Person/Vessa)");
    clips->add_option("--right", sheet.rightHand, "A model for the right hand, or none (characters/Sword)");
    clips->add_option("--left", sheet.leftHand, "A model for the left hand");
    command("gesture", "Prints the pattern that each drawing matches", [&] { MatchGestures(path); })
        ->add_option("FILE", path, "Patterns and drawings, as JSON")
        ->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0. The library's various
        // other codes all become 1.
        return app.exit(error) == 0 ? 0 : 1;
    }
    // Callbacks return nothing, so a command has to throw to make the exit code 1.
    return 0;
} catch (const std::exception& error) {
    // Flushed first so that output still in the buffer appears before the error when both streams
    // go to one place.
    std::fflush(stdout);
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
