#include <optional>
#include <set>

#include "dev/Commands.h"
#include "dev/Hand.h"
#include "dev/SavedGame.h"
#include "engine/character/Health.h"
#include "engine/core/RandomSource.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Inspection.h"

namespace Velmora::Dev {
namespace {

/// A player with no idea what they are doing.
class Fumbler {
public:
    Fumbler(Simulation& game, RandomSource& random) : _game(game), _hand(game), _random(random) {}

    /// In a level it also runs on, jumping now and then, as a player finding the way would.
    void DoSomething(bool isInLevel) {
        if (isInLevel && _random.Range(0, 100) < 35) return RunOn();
        const int roll = _random.Range(0, 100);
        if (roll < 55) return _hand.Tap(SomeControl());
        if (roll < 68) return _hand.Tap(Anywhere());
        if (roll < 75) return _hand.Tap(SomeControl(), _random.Range(0.2f, 1.5f));
        if (roll < 81) return Drag(SomeControl());
        if (roll < 84) return Drag(Anywhere());
        if (roll < 86) return _hand.Pinch(Screen::Size() * 0.5f, _random.Range(-300.0f, 300.0f));
        if (roll < 92) return TapWhileHolding();
        if (roll < 94) return _hand.Type(Pick({"Anne", "<b>{}%s", "海賊", " ", "\"\\"}));
        if (roll < 97) return _hand.Key(Pick({"Escape", "Return", "Backspace", "Space", "E", "S", "Left", "Right"}));
        _game.Wait(_random.Range(0.1f, 2.0f));
    }

private:
    const char* Pick(std::initializer_list<const char*> choices) {
        return choices.begin()[_random.Range(0, static_cast<int>(choices.size()))];
    }

    Vec2 Anywhere() { return Vec2{_random.Value(), _random.Value()} * Screen::Size(); }

    Vec2 SomeControl() {
        std::vector<VisibleWidget> widgets = VisibleWidgets();
        std::erase_if(widgets, [](const VisibleWidget& widget) { return !widget.interactable; });
        return widgets.empty() ? Anywhere() : widgets[_random.Range(0, static_cast<int>(widgets.size()))].rect.Centre();
    }

    void Drag(Vec2 from) { _hand.Drag(from, Anywhere()); }

    std::optional<Vec2> Control(std::string_view name) {
        for (const VisibleWidget& widget : VisibleWidgets())
            if (widget.interactable && widget.object->Name() == name) return widget.rect.Centre();
        return std::nullopt;
    }

    void RunOn() {
        const std::optional<Vec2> run = Control(_random.Range(0, 5) == 0 ? "RunLeft" : "RunRight");
        if (!run) return _hand.Tap(SomeControl());
        const int finger = _hand.Press(*run);
        for (int steps = _random.Range(3, 25); steps > 0; --steps) {
            _game.Wait(0.1f);
            if (_random.Range(0, 6) != 0) continue;
            if (const std::optional<Vec2> jump = Control(_random.Range(0, 4) == 0 ? "CrouchButton" : "JumpButton"))
                _hand.Tap(*jump);
        }
        _hand.Release(finger);
    }

    void TapWhileHolding() {
        const int finger = _hand.Press(SomeControl());
        _game.Wait(_random.Range(0.0f, 1.0f));
        _hand.Tap(SomeControl());
        _hand.Release(finger);
    }

    Simulation& _game;
    Hand _hand;
    RandomSource& _random;
};

/// Something on the screen besides a level's pause button always answers a touch: her controls, a fight's, a menu's or
/// a screen's. In a level, the captain also stays between its walls and above its abyss while she lives.
class LevelWatch {
public:
    /// False once the captain has gone, as when the level is left. Out of a level, only the controls are watched:
    /// some screen must always answer, or it could never be left.
    bool Check() {
        CheckControls();
        const Object* player = FindNamed("Player");
        const Health* health = player ? player->Get<Health>() : nullptr;
        if (!health) return !_wasInLevel;
        _wasInLevel = true;
        CheckInTheWorld(*player, *health);
        return true;
    }

    bool IsInLevel() const { return _wasInLevel; }

private:
    void CheckInTheWorld(const Object& player, const Health& health) const {
        constexpr float kMargin = 1.5f;
        constexpr float kDepthOfDeath = 30;
        if (health.IsDead()) return;
        const Vec3 at = player.Position();
        float left = -1e9f, right = 1e9f;
        for (const Object* end : FindObjects([](const Object& object) { return object.Name() == "End"; }))
            (end->Position().x < at.x ? left : right) = end->Position().x;
        if (at.x < left - kMargin || at.x > right + kMargin || at.y < -kDepthOfDeath)
            throw Error("the captain is out of the world, alive, at {:.1f}, {:.1f}", at.x, at.y);
    }

    void CheckControls() {
        // Longer than any clip, narration or screen that takes her controls away for a while.
        constexpr double kLongestWithout = 20;
        const std::vector<VisibleWidget> widgets = VisibleWidgets();
        std::optional<Rect> pause;
        for (const VisibleWidget& widget : widgets)
            if (widget.object->Name() == "MenuButton") pause = widget.rect;
        const bool isAnswering = std::ranges::any_of(widgets, [&](const VisibleWidget& widget) {
            return widget.interactable && !(pause && pause->Contains(widget.rect.Centre()));
        });
        const double now = Time::Now();
        if (isAnswering || _withoutControls == 0) _withoutControls = now;
        if (now - _withoutControls > kLongestWithout)
            throw Error("nothing but the pause button has answered for {:.0f} s", now - _withoutControls);
    }

    double _withoutControls = 0;
    bool _wasInLevel = false;
};

}  // namespace

void Monkey(const GameOptions& options, float minutes, const std::string& only, const std::string& save) {
    // Sooner or later it quits to the title or a level; starting again keeps it in the scene that it is meant to try.
    // A level is started again as soon as it is left, since what is tried there is the level.
    constexpr double kLongestVisit = 120;
    std::vector<std::string> scenes = MainScenes(options);
    std::erase_if(scenes, [&](const std::string& scene) { return scene.find(only) == std::string::npos; });
    if (scenes.empty()) throw Error("no main scene has \"{}\" in its name", only);

    RandomSource random(options.seed);
    std::set<std::string> reached;
    for (const std::string& scene : scenes) {
        for (double left = minutes * 60.0 / static_cast<double>(scenes.size()); left > 0;) {
            GameOptions visit = options;
            visit.seed = random.Next();
            Simulation game(visit, save.empty() ? kStandardSave : save);
            LoadFirstSlot(game);
            OpenScene(game, scene);
            Fumbler fumbler(game, random);
            LevelWatch watch;
            const double start = Time::RealNow();
            try {
                while (Time::RealNow() - start < std::min(left, kLongestVisit) && !Device::IsQuitting()) {
                    reached.insert(Global<Stage>().ActiveSceneName());
                    fumbler.DoSomething(watch.IsInLevel());
                    // A level is tried until it is left, and then from its start again.
                    if (!watch.Check()) break;
                }
            } catch (const Error& error) {
                throw Error("{:.1f} s after starting in {}, now in {}: {}", Time::RealNow() - start, scene,
                            Global<Stage>().ActiveSceneName(), error.what());
            }
            left -= Time::RealNow() - start;
        }
    }
    for (const std::string& scene : reached) fmt::print("{}\n", scene);
}

}  // namespace Velmora::Dev
