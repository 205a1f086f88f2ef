#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>

#include "beatemup/combat/controls/PlayerCombatUI.h"
#include "beatemup/level/arena/EnemySpawnpoint.h"
#include "dev/Commands.h"
#include "dev/FightBot.h"
#include "dev/Hand.h"
#include "dev/SavedGame.h"
#include "dev/Script.h"
#include "dev/Target.h"
#include "engine/platform/Device.h"
#include "engine/platform/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/save/GameManager.h"
#include "items/forge/ForgeSceneController.h"
#include "items/quarters/CaptainQuarterController.h"
#include "ship/menu/AestheticSubmenu.h"
#include "worldmap/ports/WorldMapPortUI.h"
#include "worldmap/sailing/NavMeshManager.h"
#include "worldmap/sailing/WorldMapPortsManager.h"

namespace Velmora::Dev {
namespace {

constexpr int kUpdatesTimed = 600;
constexpr int kFramesTimed = 100;
/// An empty scene, which the bench fills with objects that move in every frame.
constexpr std::string_view kCrowdScene = "dev/Crowd";
/// The rooms are laid over the town of the save by a tab of the ship's menu, so they are timed that way, with the steps
/// that open one from the title.
const std::map<std::string, std::vector<std::string_view>, std::less<>> kRooms = {
    {"06.Forge", {"tap #Slot1/Load", "wait 4", "tap #Ship", "wait 1", "tap \"Forge\""}},
    {"05.Captain's quarter", {"tap #Slot1/Load", "wait 4", "tap #Ship", "wait 1", "tap \"Cabin\""}}};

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
    // The arrival frame writes the save to disk at its end; this is that write alone, to tell the two apart.
    GameManager& saves = *GameManager::Instance();
    line.Set("flush_ms", Timings(1, [&] {
                             saves.SaveUser();
                             saves.WritePendingSave();
                         }).Percentile(50));
}

/// The frames from a thumb coming down on the guard to a picture in which its button looks pressed.
int FramesUntilAPressShows(Simulation& game) {
    const Rect button = Ref(FindComponent<PlayerCombatUI>())->_block->Owner().Get<Widget>()->ScreenRect();
    // The middle of the button, where most of it is opaque.
    const Rect area{button.Centre() - button.Size() * 0.25f, button.Centre() + button.Size() * 0.25f};
    const auto look = [&] {
        const Bitmap picture = Renderer::CaptureFrame();
        std::vector<std::uint8_t> seen;
        // The picture's rows run down the screen, and the screen's y up it.
        for (int y = std::max(0, picture.height - static_cast<int>(area.max.y));
             y < std::min(picture.height, picture.height - static_cast<int>(area.min.y)); ++y)
            for (int x = std::max(0, static_cast<int>(area.min.x));
                 x < std::min(picture.width, static_cast<int>(area.max.x)); ++x)
                seen.insert(seen.end(), picture.At(x, y), picture.At(x, y) + 3);
        return seen;
    };
    const auto differing = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        size_t count = 0;
        for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return count;
    };
    // The button is not quite opaque, so a level moving behind it stirs a few of its pixels; a press changes many.
    std::vector<std::uint8_t> before = look();
    size_t stirred = 0;
    for (int frame = 0; frame < 10; ++frame) {
        game.Frame();
        std::vector<std::uint8_t> now = look();
        stirred = std::max(stirred, differing(now, before));
        before = std::move(now);
    }
    if (stirred * 10 > before.size()) throw Error("the guard's button changes with nobody touching it");
    const size_t pressed = std::max(stirred * 3, before.size() / 20);
    Hand hand(game);
    const int finger = hand.Press(area.Centre());
    int frames = 1;
    for (constexpr int kMost = 10; differing(look(), before) <= pressed; ++frames) {
        if (frames == kMost) throw Error("a press on the guard does not show");
        game.Frame();
    }
    hand.Release(finger);
    game.Frame();
    return frames;
}

Json Measure(const GameOptions& options, const std::string& scene, int quality, const std::string& comesAfter) {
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
    if (const auto room = kRooms.find(scene); room != kRooms.end()) {
        // The town is not the room's to pay for, so only the last step, which lays the room, is timed.
        OpenScene(game, "Login");
        Renderer::SetQuality(quality);
        Script steps(game, {});
        for (size_t i = 0; i + 1 < room->second.size(); ++i) steps.Run(room->second[i]);
        line.Set("load_ms", std::round(Milliseconds([&] {
                     steps.Run(room->second.back());
                     drawFrame();
                 })));
    } else {
        line.Set("load_ms", std::round(Milliseconds([&] {
                     OpenScene(game, scene);
                     Renderer::SetQuality(quality);
                     drawFrame();
                 })));
    }
    Ref<Object> drifter;
    if (scene == kCrowdScene)
        for (int i = 0; i < 2000; ++i) drifter = &NewObject("Drifter").Add<Drifter>().Owner();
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
    const Vec3 setOut = drifter ? drifter->LocalPosition() : Vec3();
    const Timings updates(kUpdatesTimed, [&] { game.Frame(); });
    line.Set("update_ms_p99", updates.Percentile(99));
    // How much faster than real time the game runs when nothing is drawn, at its median update.
    line.Set("times_real_time", std::round(Game::kFrameSeconds * 1000 / std::max(updates.Percentile(50), 0.001f)));
    // A crowd that stood still would time nothing.
    if (drifter && drifter->LocalPosition().x <= setOut.x) throw Error("the crowd did not move");
    drawFrame();
    const Timings frames(kFramesTimed, drawFrame);
    line.Set("frame_ms_p50", frames.Percentile(50));
    line.Set("frame_ms_p99", frames.Percentile(99));
    line.Set("triangles", Renderer::LastFrame().triangles);
    line.Set("draw_calls", Renderer::LastFrame().drawCalls);
    line.Set("rss_mb", ResidentMegabytes());
    line.Set("layouts", Global<WidgetCounters>().layouts - before.layouts);
    line.Set("shapings", Global<WidgetCounters>().shapings - before.shapings);
    // A save as the game writes it, but for the flush, whose cost is the disk's.
    const Path scratch = Device::DataFolder() / "bench-save.tmp";
    line.Set("save_ms_p50",
             Timings(20, [&] { WriteFile(scratch, GameManager::Instance()->EncodeSnapshot()); }).Percentile(50));
    if (const auto* ports = FindComponent<WorldMapPortsManager>()) MeasureVoyage(game, *ports, line);
    if (FightBot::IsFightOn()) line.Set("press_frames", FramesUntilAPressShows(game));
    // Later in a game the scene comes after another, by which what its first visit made and the other does not use
    // has been given back.
    if (!comesAfter.empty()) {
        OpenScene(game, comesAfter);
        for (int frame = 0; frame < 3; ++frame) drawFrame();
        line.Set("later_load_ms", std::round(Milliseconds([&] {
                     OpenScene(game, scene);
                     Renderer::SetQuality(quality);
                     drawFrame();
                 })));
    }
    return line;
}

/// The ship's menu in town as a player meets its two rooms: from the tap on a tab that first lays its room over the
/// town to the first frame drawn with the room in place; and the rebuild of the fullest grid, the paint tab's crests
/// with every one of them owned.
void MeasureRooms(const GameOptions& options) {
    Simulation game(options, "wardrobe.json");
    LoadFirstSlot(game);
    OpenScene(game, "TownPirate1");
    Hand hand(game);
    const auto drawFrame = [&] {
        game.Frame(true);
        Renderer::FinishDrawing();
    };
    // Everything before the tap is drawn, so that the tap pays only for what it brings.
    const auto drawFor = [&](float seconds) {
        for (float left = seconds; left > 0; left -= Time::Delta()) drawFrame();
    };
    const auto tap = [&](const std::string& name) {
        const std::optional<Vec2> point = Target(name).TouchPoint();
        if (!point) throw Error("{}", Target(name).Obstacle());
        hand.Tap(*point, 0);
    };
    drawFor(4);
    tap("#Ship");
    drawFor(1);
    const auto open = [&](const std::string& tab, const char* scene, const std::function<bool()>& isLoaded) {
        Json line = Json::Object();
        line.Set("scene", scene);
        const float load = Milliseconds([&] {
            tap(tab);
            for (int frames = 0; !isLoaded(); ++frames) {
                if (frames == 600) throw Error("{} never came", scene);
                game.Frame();
            }
        });
        const float firstFrame = Milliseconds(drawFrame);
        line.Set("open_ms", std::round(load + firstFrame));
        line.Set("load_ms", std::round(load));
        fmt::print("{}\n", line.Dump());
        std::fflush(stdout);
        drawFor(3);
    };
    open("\"Cabin\"", CaptainQuarterController::kSceneName, [] { return FindComponent<CaptainQuarterController>(); });
    open("\"Forge\"", ForgeSceneController::kForgeSceneName, [] { return FindComponent<ForgeSceneController>(); });

    tap("\"Paint\"");
    drawFor(1);
    AestheticSubmenu& paint = *FindComponent<AestheticSubmenu>();
    Json line = Json::Object();
    line.Set("grid", "crests");
    // A frame between rebuilds clears away the cells that the last one replaced, as play does.
    std::vector<float> rebuilds;
    for (int i = 0; i < 50; ++i) {
        game.Frame();
        rebuilds.push_back(Milliseconds([&] {
            paint.CrestToggleAction(true);
            Canvas::LayOutAll();
        }));
    }
    std::ranges::sort(rebuilds);
    line.Set("rebuild_ms_p50", std::round(rebuilds[rebuilds.size() / 2] * 1000) / 1000);
    line.Set("rebuild_ms_max", std::round(rebuilds.back() * 1000) / 1000);
    fmt::print("{}\n", line.Dump());
}

}  // namespace

void Bench(const GameOptions& options, const std::string& only) {
    std::vector<std::string> scenes = MainScenes(options);
    const std::set<std::string> mainScenes(scenes.begin(), scenes.end());
    scenes.insert(scenes.end(), {"dev/Arena", "dev/Harbour", "dev/ManyWidgets", std::string(kCrowdScene)});
    for (const auto& room : kRooms) scenes.push_back(room.first);
    std::erase_if(scenes, [&](const std::string& scene) { return scene.find(only) == std::string::npos; });
    // Any other scene is measured when it is asked for by its whole name; "rooms" names the ship menu's rooms.
    if (scenes.empty() && only != "rooms") scenes.push_back(only);
    for (const std::string& scene : scenes) {
        for (int quality = 0; quality <= Renderer::kTopQuality; ++quality) {
            // Later in a game, the main scenes are reached from the chart, and the chart from a town.
            const std::string comesAfter = !mainScenes.contains(scene) ? ""
                                           : scene == "World Map"      ? "TownPirate1"
                                                                       : "World Map";
            fmt::print("{}\n", Measure(options, scene, quality, comesAfter).Dump());
            std::fflush(stdout);
        }
    }
    if (std::string_view("rooms").find(only) != std::string_view::npos) MeasureRooms(options);
}

}  // namespace Velmora::Dev
