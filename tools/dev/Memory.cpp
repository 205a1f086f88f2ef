#include <unistd.h>

#include <fstream>

#include "dev/Commands.h"
#include "dev/SavedGame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace Velmora::Dev {
namespace {

/// What the caches may still take once every scene has been seen twice.
constexpr int kAllowedGrowthMegabytes = 16;

int ResidentMegabytes() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) >> 20);
}

}  // namespace

void Memory(const GameOptions& options, int changes) {
    const std::vector<std::string> scenes = MainScenes(options);
    Simulation game(options, kStandardSave);
    LoadFirstSlot(game);
    const int round = static_cast<int>(scenes.size());
    int settled = 0, highest = 0;
    for (int change = 1; change <= changes; ++change) {
        OpenScene(game, scenes[(change - 1) % round]);
        // A few drawn frames, so that the scene's textures and buffers are made too.
        for (int frame = 0; frame < 3; ++frame) {
            game.Frame(true);
            Renderer::FinishDrawing();
        }
        const int resident = ResidentMegabytes();
        highest = std::max(highest, resident);
        if (change % round != 0) continue;
        fmt::print("{{\"changes\": {}, \"rss_mb\": {}, \"highest_mb\": {}}}\n", change, resident, highest);
        std::fflush(stdout);
        if (change == 2 * round) settled = highest;
        if (settled && highest > settled + kAllowedGrowthMegabytes)
            throw Error("memory grew from {} MB to {} MB over {} scene changes", settled, highest, change);
    }
    if (changes < 3 * round) throw Error("{} changes are too few to tell: give at least {}", changes, 3 * round);
}

}  // namespace Velmora::Dev
