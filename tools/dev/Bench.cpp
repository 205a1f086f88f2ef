#include <unistd.h>

#include <chrono>
#include <fstream>

#include "beatemup/level/arena/EnemySpawnpoint.h"
#include "dev/Commands.h"
#include "dev/SavedGame.h"
#include "engine/platform/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "foundation/save/GameManager.h"
#include "worldmap/ports/WorldMapPortUI.h"
#include "worldmap/sailing/NavMeshManager.h"
#include "worldmap/sailing/WorldMapPortsManager.h"

namespace Velmora::Dev {
namespace {

constexpr int kUpdatesTimed = 600;
constexpr int kFramesTimed = 100;
/// An empty scene, which the bench fills with objects that move in every frame.
constexpr std::string_view kCrowdScene = "dev/Crowd";

class Drifter final : public Component {
    void OnUpdate() override { Owner().SetLocalPosition(Owner().LocalPosition() + kRight * Time::Delta()); }
};

float Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class Timings {
public:
    Timings(int count, const std::function<void()>& work) {
        for (int i = 0; i < count; ++i) _sorted.push_back(Milliseconds(work));
        std::ranges::sort(_sorted);
    }

    float Percentile(size_t percent) const {
        return std::round(_sorted[(_sorted.size() - 1) * percent / 100] * 1000) / 1000;
    }

private:
    std::vector<float> _sorted;
};

int ResidentMegabytes() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) >> 20);
}

/// Sails from one end of the chart to the other. The frame of arrival includes writing the save.
void MeasureVoyage(Simulation& game, const WorldMapPortsManager& ports, Json& line) {
    const NavMeshManager& ship = *FindComponent<NavMeshManager>();
    const auto frame = [&] { game.Frame(); };
    ports.GetWorldMapPortUIs().back()->ConfirmTravelButtonAction();
    line.Set("sailing_ms_p99", Timings(kUpdatesTimed, frame).Percentile(99));
    if (!ship.IsTravelling()) throw Error("the ship is not at sea");
    while (ship.IsTravelling()) line.Set("arrival_ms", Timings(1, frame).Percentile(50));
}

Json Measure(const GameOptions& options, const std::string& scene, int quality) {
    Simulation game(options, kStandardSave);
    LoadFirstSlot(game);
    const auto drawFrame = [&] {
        game.Frame(true);
        Renderer::FinishDrawing();
    };
    // The context and the shaders are paid for once, at start-up. The scene's own files are still to be read.
    OpenScene(game, std::string(kCrowdScene));
    Renderer::SetQuality(quality);
    drawFrame();

    Json line = Json::Object();
    line.Set("scene", scene);
    line.Set("quality", quality);
    line.Set("load_ms", std::round(Milliseconds([&] {
                 OpenScene(game, scene);
                 Renderer::SetQuality(quality);
                 drawFrame();
             })));
    if (scene == kCrowdScene)
        for (int i = 0; i < 2000; ++i) NewObject("Drifter").Add<Drifter>();
    // A level is timed in the fight of its longest line of enemies, the one fighting and the others looking on.
    EnemySpawnpoint* fullest = nullptr;
    for (EnemySpawnpoint* arena : FindComponents<EnemySpawnpoint>()) {
        arena->SpawnEnemies();
        if (!fullest || arena->_enemiesInScene.size() > fullest->_enemiesInScene.size()) fullest = arena;
    }
    if (fullest && !fullest->_enemiesInScene.empty()) {
        line.Set("enemies", static_cast<int>(fullest->_enemiesInScene.size()));
        fullest->ActivateSpawnpoint();
    }
    game.Wait(6);

    const WidgetCounters before = Global<WidgetCounters>();
    line.Set("update_ms_p99", Timings(kUpdatesTimed, [&] { game.Frame(); }).Percentile(99));
    drawFrame();
    const Timings frames(kFramesTimed, drawFrame);
    line.Set("frame_ms_p50", frames.Percentile(50));
    line.Set("frame_ms_p99", frames.Percentile(99));
    line.Set("triangles", Renderer::LastFrame().triangles);
    line.Set("draw_calls", Renderer::LastFrame().drawCalls);
    line.Set("rss_mb", ResidentMegabytes());
    line.Set("layouts", Global<WidgetCounters>().layouts - before.layouts);
    line.Set("shapings", Global<WidgetCounters>().shapings - before.shapings);
    line.Set("save_ms_p50", Timings(20, [] { GameManager::Instance()->EncodeSnapshot(); }).Percentile(50));
    if (const auto* ports = FindComponent<WorldMapPortsManager>()) MeasureVoyage(game, *ports, line);
    return line;
}

}  // namespace

void Bench(const GameOptions& options, const std::string& only) {
    std::vector<std::string> scenes = MainScenes(options);
    scenes.insert(scenes.end(), {"dev/Arena", "dev/Harbour", "dev/ManyWidgets", std::string(kCrowdScene)});
    std::erase_if(scenes, [&](const std::string& scene) { return scene.find(only) == std::string::npos; });
    // Any other scene is measured when it is asked for by its whole name.
    if (scenes.empty()) scenes.push_back(only);
    for (const std::string& scene : scenes) {
        for (int quality = 0; quality <= Renderer::kTopQuality; ++quality) {
            fmt::print("{}\n", Measure(options, scene, quality).Dump());
            std::fflush(stdout);
        }
    }
}

}  // namespace Velmora::Dev
