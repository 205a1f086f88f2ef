#include <unistd.h>

#include <fstream>

#include "dev/Commands.h"
#include "dev/SavedGame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace Velmora::Dev {
namespace {

/// The most that any scene may hold once drawn. The World Map, with its chart, holds the most: about 261 MB once every
/// level has been played, as the templates and clips that the levels read stay, and as the driver keeps the room of
/// the four pictures that a town's frame is filled in.
constexpr int kMostMegabytes = 270;
/// The most that the process may hold at any moment, loads included: the scene that goes gives back what the next does
/// not draw before the next one's pages are read.
constexpr int kMostAtOnceMegabytes = 280;
/// What the caches may still take once every scene has been seen twice.
constexpr int kAllowedGrowthMegabytes = 8;

int ResidentMegabytes() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) >> 20);
}

/// The most the process has held at once, loads included.
int PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoi(line.substr(6)) >> 10;
    return 0;
}

}  // namespace

void Memory(const GameOptions& options, int changes) {
    const std::vector<std::string> scenes = MainScenes(options);
    Simulation game(options, kStandardSave);
    LoadFirstSlot(game);
    const int round = static_cast<int>(scenes.size());
    if (changes < 3 * round) throw Error("{} changes are too few to tell: give at least {}", changes, 3 * round);
    int settled = 0, highest = 0;
    std::string highestScene;
    for (int change = 1; change <= changes; ++change) {
        const std::string& scene = scenes[(change - 1) % round];
        OpenScene(game, scene);
        // A few drawn frames, so that the scene's textures and buffers are made, and what it left is given back.
        for (int frame = 0; frame < 3; ++frame) {
            game.Frame(true);
            Renderer::FinishDrawing();
        }
        const int resident = ResidentMegabytes();
        if (resident > highest) highest = resident, highestScene = scene;
        if (resident > kMostMegabytes)
            throw Error("{} holds {} MB after {} scene changes, more than {} MB", scene, resident, change,
                        kMostMegabytes);
        if (change % round != 0) continue;
        fmt::print(
            "{{\"changes\": {}, \"rss_mb\": {}, \"highest_mb\": {}, \"highest_scene\": \"{}\", \"peak_mb\": {}}}\n",
            change, resident, highest, highestScene, PeakMegabytes());
        std::fflush(stdout);
        if (const int peak = PeakMegabytes(); peak > kMostAtOnceMegabytes)
            throw Error("the game held {} MB at once by {} scene changes, more than {} MB", peak, change,
                        kMostAtOnceMegabytes);
        if (change == 2 * round) settled = highest;
        if (settled && highest > settled + kAllowedGrowthMegabytes)
            throw Error("memory grew from {} MB to {} MB over {} scene changes", settled, highest, change);
    }
}

}  // namespace Velmora::Dev
