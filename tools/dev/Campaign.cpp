#include <algorithm>
#include <optional>
#include <ranges>
#include <set>

#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "dev/Commands.h"
#include "dev/Script.h"
#include "dev/Simulation.h"
#include "dev/Target.h"
#include "engine/camera/Camera.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/data/Content.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Stage.h"
#include "engine/ui/HitTest.h"
#include "items/grid/ItemGrid.h"
#include "items/rules/Blueprint.h"
#include "items/rules/EquipmentItem.h"
#include "items/rules/Forge.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "town/rules/StoryManager.h"
#include "worldmap/ports/WorldMapPortUI.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/sailing/NavMeshManager.h"
#include "worldmap/sailing/WorldMapPortsManager.h"

namespace Velmora::Dev {
namespace {

/// A story level lost this often in a row is beyond the bot, and the run stops there.
constexpr int kMostDeathsInALevel = 6;
/// What the purse keeps back from refits and the forge: a fare, a repair and a hold of cheap goods.
constexpr int kReserve = 1500;

ShipModule& Ship() {
    return ShipModule::Current();
}

int Gold() {
    return Truncate(Ship().Gold.Value());
}

using Kind = std::pair<const char*, EquipmentType>;
/// The tabs of the forge and the cabin.
constexpr std::array<Kind, 4> kKinds{{{"Swords", EquipmentType::Sword},
                                      {"Guns", EquipmentType::Gun},
                                      {"Outfits", EquipmentType::Suit},
                                      {"Hats", EquipmentType::Hat}}};

/// What the bot has done in one chapter.
struct Chapter {
    std::string name;
    double endSeconds = 0;
    int gold = 0, deaths = 0, levels = 0, trades = 0, upgrades = 0, crafts = 0;
};

/// The campaign stops, and says why. Only a level or a route that is not there yet lets it stop without failing.
struct Stop {
    std::string reason;
    bool isContentMissing = false;
};

/// A new game played to the last narration through the screen alone: it reads the game's state to decide, as a player
/// reads the screen, and acts only through the script's steps, which touch the real hit test.
class Campaign {
public:
    explicit Campaign(const GameOptions& options) : _game(options), _script(_game, SaveScreenshot) {}

    /// None once the last narration has been heard; otherwise where and why it stopped.
    std::optional<Stop> Play() {
        try {
            NewGame();
            while (const StoryMission* mission = Ship()._storyManager.GetCurrentStoryMission()) PlayChapter(*mission);
            Close();
            return std::nullopt;
        } catch (const Stop& stop) {
            Close();
            return stop;
        } catch (const std::exception& error) {
            Close();
            return Stop{fmt::format("{}, in {}", error.what(), Global<Stage>().ActiveSceneName())};
        }
    }

    const std::vector<Chapter>& Chapters() const { return _chapters; }
    /// The game time of each voyage, from the chart's market to the log's close, and of each level won, from its first
    /// frame to its Continue; in seconds.
    const std::vector<double>& Trips() const { return _trips; }
    const std::vector<double>& Levels() const { return _levels; }
    /// The tavern levels that it could not play, and why.
    const std::set<std::string>& PassedBy() const { return _passedBy; }

private:
    void Do(const std::string& step) {
        try {
            _script.Run(step);
        } catch (const Error& error) {
            throw Error("{}: {}", Trim(step), error.what());
        }
    }

    /// A target that can be touched now.
    static bool Sees(const std::string& target) { return Target(target).TouchPoint().has_value(); }

    bool Awaits(const std::string& target, float seconds = 30) {
        const Target awaited(target);
        return _game.WaitUntil([&] { return awaited.TouchPoint().has_value(); }, seconds);
    }

    Chapter& Now() { return _chapters.back(); }

    void Close() {
        if (_chapters.empty()) return;
        Now().endSeconds = Time::RealNow();
        Now().gold = Gold();
    }

    void NewGame() {
        Do("tap PlayerProgressManager._nameInputSlot");
        Do("type Vessa");
        Do("tap PlayerProgressManager._confirmNewSlot");
        const StoryMission& first = *Ship()._storyManager.GetCurrentStoryMission();
        _chapters.push_back({.name = first._missionName});
        // A new captain is sent straight into the first chapter's narration.
        PlayStory(first);
    }

    void PlayChapter(const StoryMission& mission) {
        if (_chapters.back().name != mission._missionName) {
            Close();
            _chapters.push_back({.name = mission._missionName});
        }
        for (int visits = 0; Ship().PortDocked != mission._town; ++visits) {
            if (visits > 40) throw Stop{fmt::format("{} was never reached", EnumName(mission._town))};
            Prepare();
            if (SO_Fog::Instance().IsPortInUnlockedArea(mission._town))
                SailTo(mission._town);
            else
                Uncover();
        }
        // A chapter lost three times running is left while the boards pay for better gear, as often as this.
        constexpr int kRounds = 4, kTriesAtAChapter = 3;
        for (int round = 1;; ++round) {
            if (Ship().PortDocked != mission._town) {
                Prepare();
                SailTo(mission._town);
            }
            Prepare();
            GoAshore();
            Do("tap #Tavern");
            Do("tap \"Story\"");
            RequireLevel(mission._questData->ID(), mission._missionName);
            Do("tap StoryQuestTavernUI._startMissionButton");
            if (PlayStory(mission, round < kRounds ? kTriesAtAChapter : kMostDeathsInALevel)) return;
            Strengthen(mission._town);
        }
    }

    /// The boards of other open ports, the middle sea's first, whose chests and gold pay for better gear.
    void Strengthen(PortNames town) {
        constexpr int kPorts = 3;
        std::array<std::vector<SO_Port*>, 3> byZone;
        for (const SO_FogPiece* piece : SO_Fog::Instance().fogPieces) {
            if (!piece->IsUnlocked()) continue;
            // The zone before the last gives what wins the last; the last's own boards are tried after it.
            const int zone = static_cast<int>(piece->_fogData._difficultyZone);
            for (SO_Port* port : piece->_ports)
                if (port->_portMapData.ID() != town && IsPlayable(*port))
                    byZone.at(zone == 1 ? 0 : zone == 2 ? 1 : 2).push_back(port);
        }
        std::vector<SO_Port*> ports;
        for (const std::vector<SO_Port*>& zone : byZone) Append(ports, zone);
        for (size_t next = 0; next < ports.size() && next < kPorts; ++next) {
            const PortNames port = ports[next]->_portMapData.ID();
            if (Ship().PortDocked != port) {
                Prepare();
                SailTo(port);
            }
            Prepare();
            PlayTavern(true);
        }
    }

    static bool IsPlayable(const SO_Port& port) {
        return std::ranges::all_of(port._availableQuests, [](const QuestData* level) {
            try {
                RequireLevel(level->ID(), level->_questName);
                return true;
            } catch (const Stop&) {
                return false;
            }
        });
    }

    /// From the opening narration to the closing one's end. False if the level was left after `mostDeaths`.
    bool PlayStory(const StoryMission& mission, int mostDeaths = kMostDeathsInALevel) {
        RequireLevel(mission._questData->ID(), mission._missionName);
        Do("tap #Onward");
        if (!PlayLevel(mission._questData->ID(), mostDeaths)) return false;
        Do("tap #Onward");
        _game.Settle();
        PassGreetings();
        return true;
    }

    /// A level that is not in the game, or that the bot has no route for, ends the run honestly.
    static void RequireLevel(QuestIds id, const std::string& name) {
        const std::string scene(EnumName(id));
        if (!Content::LoadJson("Scenes.json").Find(scene))
            throw Stop{fmt::format("{} ({}) has no level yet", name, scene), true};
        if (!std::filesystem::exists(RouteOf(id)))
            throw Stop{fmt::format("{} ({}) has no route yet", name, scene), true};
    }

    static Path RouteOf(QuestIds id) { return ProjectFolder() / "tools/dev/routes" / (EnumName(id) + ".play"); }

    /// From the level's first frame to the level-end screen's Continue. A death restarts the level and its route.
    /// A board's level may be left after `mostDeaths`, as a player would leave one too hard for now: false then.
    bool PlayLevel(QuestIds id, int mostDeaths = kMostDeathsInALevel) {
        const std::string route = ReadFile(RouteOf(id));
        for (int deaths = 0;; ++deaths) {
            if (!Awaits("#RunRight")) throw Stop{fmt::format("{} never handed the captain her controls", EnumName(id))};
            const double start = Time::RealNow();
            try {
                for (const std::string_view line : Split(route, '\n')) Do(std::string(line));
                Do("tap \"Continue\"");
                _levels.push_back(Time::RealNow() - start);
                ++Now().levels;
                return true;
            } catch (const Error& error) {
                if (!Awaits("\"Defeated\"", 10))
                    throw Stop{fmt::format("the route of {} failed: {}", EnumName(id), error.what())};
            }
            ++Now().deaths;
            _script.ReleaseFingers();
            if (deaths + 1 >= mostDeaths && mostDeaths < kMostDeathsInALevel) {
                Do("tap \"Quit\"");
                Do("tap \"Yes\"");
                _game.Settle();
                return false;
            }
            if (deaths + 1 >= mostDeaths)
                throw Stop{fmt::format("{} was lost {} times in a row", EnumName(id), deaths + 1)};
            Do("tap \"Restart\"");
            Do("tap \"Yes\"");
            // A story level starts again from its narration.
            const Target onward("#Onward"), run("#RunRight");
            _game.WaitUntil([&] { return onward.TouchPoint() || run.TouchPoint(); });
            if (Sees("#Onward")) Do("tap #Onward");
        }
    }

    /// A new captain's first sight of a town: the greeting and the tour.
    void PassGreetings() {
        if (Awaits("#Greeting/Window/Continue", 4)) Do("tap #Greeting/Window/Continue");
        if (Awaits("#Tour/Window/Skip", 2)) Do("tap #Tour/Window/Skip");
    }

    /// Pans the chart by a finger until the port's marker is in reach, as a player looks for it, and taps it.
    void SelectOnChart(const std::string& port) {
        constexpr int kMostStrokes = 12;
        constexpr float kLongestStroke = 300;
        const std::string marker = fmt::format("#{}/Select", port);
        // The chart may still be on its way in, and its camera gliding.
        _game.Settle();
        Awaits(marker, 2);
        std::optional<Vec2> lastSeen;
        // Another port's voyage menu holds the chart still until it is declined.
        if (!Sees(marker) && Sees("\"Stay\"")) Do("tap \"Stay\"");
        for (int stroke = 0; stroke < kMostStrokes && !Sees(marker); ++stroke) {
            const WorldMapPortsManager* chart = FindComponent<WorldMapPortsManager>();
            const std::optional<PortNames> id = EnumFromName<PortNames>(port);
            const WorldMapPortUI* found = chart && id ? chart->GetWorldMapPortUIBasedOnCity(*id) : nullptr;
            const Camera* camera = Camera::Main();
            if (!found || !camera) break;
            const Vec2 seen = Vec2(camera->WorldToScreen(found->Owner().Position()));
            // The finger goes down on open sea, not on a marker or a menu, which would take the stroke for itself.
            Vec2 middle = Screen::Size() * 0.5f;
            for (const Vec2 spot : {Vec2(0.5f, 0.5f), Vec2(0.3f, 0.35f), Vec2(0.7f, 0.35f), Vec2(0.3f, 0.65f),
                                    Vec2(0.7f, 0.65f), Vec2(0.5f, 0.3f), Vec2(0.5f, 0.7f)})
                if (!HitTest(Screen::Size() * spot).widget) {
                    middle = Screen::Size() * spot;
                    break;
                }
            Vec2 pull = middle - seen;
            if (glm::length(pull) > kLongestStroke) pull *= kLongestStroke / glm::length(pull);
            // Where the chart will pan no further, she draws back from it.
            if (lastSeen && glm::distance(*lastSeen, seen) < 1)
                Do(fmt::format("pinch {:.0f},{:.0f} -250", middle.x, middle.y));
            lastSeen = seen;
            Do(fmt::format("drag {:.0f},{:.0f} {:.0f} {:.0f}", middle.x, middle.y, pull.x, pull.y));
            // The chart glides on a little after the finger has left it.
            _game.Wait(0.6f);
        }
        Do(fmt::format("tap {}", marker));
    }

    void OpenChartMarket() {
        const std::string button = fmt::format("#{}/OpenMarket", EnumName(Ship().PortDocked));
        for (int tries = 0; tries < 3; ++tries) {
            OpenDockedMenu();
            _game.Wait(0.5f);
            if (Sees(button)) Do(fmt::format("tap {}", button));
            if (Awaits("#MarketMenu", 3)) return;
        }
        throw Stop{"the chart's market never opened"};
    }

    /// The docked port's menu on the chart. A first tap may only close another port's.
    void OpenDockedMenu() {
        const std::string port(EnumName(Ship().PortDocked));
        for (int tries = 0; tries < 3; ++tries) {
            SelectOnChart(port);
            if (Awaits(fmt::format("#{}/EnterTown", port), 2)) return;
        }
    }

    bool IsAshore() const { return Global<Stage>().ActiveSceneName() != "World Map"; }

    /// From the chart, whose docked port's menu is open if `isMenuOpen`.
    void GoAshore(bool isMenuOpen = false) {
        if (IsAshore()) return;
        const std::string port(EnumName(Ship().PortDocked));
        if (!isMenuOpen) OpenDockedMenu();
        Do(fmt::format("tap #{}/EnterTown", port));
        _game.Settle();
        PassGreetings();
    }

    /// The chores of a port: sell the hold, mend, hire, win what the tavern offers, refit, forge and dress.
    void Prepare() {
        GoAshore();
        SellHold();
        Repair();
        Hire();
        PlayTavern();
        Repair();
        Refit();
        Forge();
    }

    void OpenMarket() {
        Do("tap #Market");
        Do("expect #MarketMenu");
    }

    void CloseMarket() {
        Do("tap MarketUI._backToMainMenu");
        if (Sees("MarketUI._backToMainMenu")) Do("tap MarketUI._backToMainMenu");
        Do("expect-no #MarketMenu");
    }

    /// What the hold carries goes where it was bought for.
    void SellHold() {
        const std::vector<ResourceType> goods = Ship().Cargo().GetTypesOfAvailableResources();
        if (goods.empty()) return;
        OpenMarket();
        for (const ResourceType good : goods) Trade(good, -100);
        CloseMarket();
    }

    /// A slide of the market's slider: to the right buys, to the left sells.
    void Trade(ResourceType good, int slide) {
        ScrollTo(fmt::format("#{}", EnumName(good)));
        Do(fmt::format("tap #{}", EnumName(good)));
        Do(fmt::format("slide MarketUI._mainSliderForAction {}", slide));
        if (!Sees("MarketUI._confirmTrade")) return Do("tap MarketUI._backToMainMenu");
        Do("tap MarketUI._confirmTrade");
        ++Now().trades;
        Do("tap MarketUI._backToMainMenu");
    }

    /// Scrolls the market's list by a finger on a row until the good's row is in reach: down first, then up.
    void ScrollTo(const std::string& row) {
        constexpr float kStroke = 220;
        for (const float stroke : {kStroke, kStroke, kStroke, -kStroke, -kStroke, -kStroke, -kStroke, -kStroke}) {
            if (Sees(row)) return;
            std::optional<Vec2> grip;
            for (const ResourceType good : kGoods)
                if (!grip) grip = Target(fmt::format("#{}", EnumName(good))).TouchPoint();
            if (!grip) break;
            Do(fmt::format("drag {:.0f},{:.0f} 0 {:.0f}", grip->x, grip->y, stroke));
        }
    }

    /// Spends up to the budget on the good that the next port pays most above this one's price, from the market that
    /// is open.
    void Load(PortNames to, int budget) {
        const PortMapData& here = Ship().DockedPort();
        const PortMapData& there = Ship()._worldMapPorts->GetPortById(to)->_portMapData;
        constexpr int kLot = 10;
        ResourceType best = ResourceType::None;
        float bestMargin = 0;
        for (const ResourceType good : kGoods) {
            if (here.GetStockOfSpecificResource(good) < kLot || there.MaxCapacity() == 0) continue;
            const float margin = there.GetTradePrice(good, kLot, false) - here.GetTradePrice(good, kLot, true);
            if (margin > bestMargin) best = good, bestMargin = margin;
        }
        if (best == ResourceType::None || budget <= 0) return;
        ScrollTo(fmt::format("#{}", EnumName(best)));
        Do(fmt::format("tap #{}", EnumName(best)));
        // The slider's far end buys all that the hold, the stock and the purse allow; a part of the way, that part.
        Do("slide MarketUI._mainSliderForAction 100");
        const int most = Number("MarketUI._quanityUserSelectFromSlider");
        int units = 0;
        while (units < most && here.GetTradePrice(best, units + 1, true) <= static_cast<float>(budget)) ++units;
        if (units < kLot) return Do("tap MarketUI._backToMainMenu");
        if (units < most) Do(fmt::format("slide MarketUI._mainSliderForAction {:.2f}", 100.0 * units / most));
        Do("tap MarketUI._confirmTrade");
        ++Now().trades;
        Do("tap MarketUI._backToMainMenu");
    }

    /// The first figure that a target shows.
    static int Number(const std::string& target) {
        for (const std::string& text : Target(target).Texts()) {
            const std::string digits = ReplaceAll(std::string(Trim(text)), ",", "");
            if (!digits.empty() && std::ranges::all_of(digits, [](char c) { return std::isdigit(c) != 0; }))
                return std::stoi(digits);
        }
        throw Error("{} shows no figure", target);
    }

    void Repair() {
        // In percent, as the dock shows it.
        if (Truncate(Ship().GetShipHealthPercentage()) >= 100) return;
        Do("tap #Dock");
        Do("expect #DockMenu");
        if (Sees("\"Repair\"")) Do("tap \"Repair\"");
        Do("tap DockUI._backButton");
        Do("expect-no #DockMenu");
    }

    void Hire() {
        const int wanted = Crew::maxCrew - Ship().Crew._currentCrew;
        if (wanted <= 0) return;
        Do("tap #Tavern");
        Do("tap \"Crew\"");
        Do(fmt::format("slide Tavern_RecruitSubmenu._recruitSlider {}", wanted));
        if (Sees("Tavern_RecruitSubmenu._confirmRecruit")) Do("tap Tavern_RecruitSubmenu._confirmRecruit");
        LeaveTavern();
    }

    void LeaveTavern() {
        Do("tap TavernUI._back");
        Do("expect-no #TavernMenu");
    }

    /// Each level of the port's board that is not won yet, and its last again while the purse is thin or `isBroke`,
    /// or short of a blueprint in hand that would make something stronger than what is worn.
    void PlayTavern(bool isBroke = false) {
        const SO_Port& port = *Ship()._worldMapPorts->GetPortById(Ship().PortDocked);
        // Saving up is done a few levels a visit, as a player who wants the next sword plays on a while.
        constexpr int kMostSavingWins = 3;
        int again = 0;
        for (size_t i = 0; i < port._availableQuests.size(); ++i) {
            const QuestData& level = *port._availableQuests[i];
            const bool isWon = Ship().DockedPort().QuestProgress()[static_cast<int>(i)] == QuestProgression::Completed;
            // A board moves on past a won level and offers only its last again.
            const bool isLast = i + 1 == port._availableQuests.size();
            const bool isThin = Gold() < kReserve || isBroke;
            if (isWon && (!isLast || (!isThin && (again >= kMostSavingWins || !IsSavingUp())))) continue;
            // A level that is not built yet is passed by, and named at the end.
            try {
                RequireLevel(level.ID(), level._questName);
            } catch (const Stop& missing) {
                _passedBy.insert(missing.reason);
                continue;
            }
            Do("tap #Tavern");
            Do("tap \"Quests\"");
            Do(fmt::format("tap \"{}\"", level._questName));
            Do("tap QuestInfoPanel._startButton");
            // One lost three times waits for better gear.
            constexpr int kTriesOnABoard = 3;
            if (!PlayLevel(level.ID(), kTriesOnABoard)) break;
            _game.Settle();
            // The last level, won, is offered again: it is weighed once more.
            if (isLast && !isThin && IsSavingUp() && ++again < kMostSavingWins) --i;
        }
    }

    /// A blueprint in hand makes something stronger than what is worn, and the purse cannot spare its price yet.
    static bool IsSavingUp() {
        for (const auto& [tab, kind] : kKinds)
            for (const Blueprint* blueprint : Ship()._inventory._blueprints.OfType(kind))
                if (blueprint->GetItem()->Strength() > Worn(kind).Strength() &&
                    Forge::PriceOf(*blueprint, Ship()) + kReserve > Gold())
                    return true;
        return false;
    }

    void OpenShipMenu(const std::string& tab) {
        _isInCabin = false;
        Do("tap #Ship");
        Do(fmt::format("tap \"{}\"", tab));
        _game.Wait(1);
    }

    void CloseShipMenu() {
        Do("tap ShipUI._backButton");
        Do("expect-no #ShipMenu");
    }

    /// The cheapest next level of any part, while the purse can spare it.
    void Refit() {
        OpenShipMenu("Refit");
        for (bool bought = true; bought;) {
            bought = false;
            for (const char* part : {"#HullPart", "#CannonsPart", "#SailsPart", "#HoldPart", "#CrowNestPart"}) {
                Do(fmt::format("tap {}", part));
                if (!Sees("#Upgrade")) continue;
                const std::vector<std::string> price = Target("#Price/Value").Texts();
                if (price.empty() || ParseNumber(ReplaceAll(price[0], ",", "")) + kReserve > Gold()) continue;
                Do("tap #Upgrade");
                ++Now().upgrades;
                bought = true;
            }
        }
        CloseShipMenu();
    }

    /// Each blueprint that makes something stronger than what is worn, while the purse can spare its price.
    void Forge() {
        OpenShipMenu("Forge");
        for (const auto& [tab, kind] : kKinds) {
            for (bool crafted = true; crafted;) {
                crafted = false;
                const std::vector<Blueprint*> blueprints = Ship()._inventory._blueprints.OfType(kind);
                for (size_t place = 0; place < blueprints.size() && !crafted; ++place) {
                    const Blueprint& blueprint = *blueprints[place];
                    if (blueprint.GetItem()->Strength() <= Worn(kind).Strength() ||
                        Forge::PriceOf(blueprint, Ship()) + kReserve > Gold())
                        continue;
                    Do(fmt::format("tap \"{}\"", tab));
                    // The forge's camera walks in before its grid is shown.
                    Awaits("#Forge/Grid", 5);
                    Do(fmt::format("tap {}", Reveal("#Forge", place)));
                    Do("tap #Details/Card/Text/Buy/Craft");
                    _game.Wait(1);
                    ++Now().crafts;
                    crafted = true;
                }
            }
        }
        for (const auto& [tab, kind] : kKinds) Dress(kind);
        CloseShipMenu();
    }

    /// A cell of a menu's grid: named for its place in the whole list, in the row of four that holds it.
    static std::string Cell(const std::string& menu, size_t place) {
        return fmt::format("{}/Grid/Content/Row{}/Item{}", menu, place / ItemGrid::kRowLength, place);
    }

    /// Scrolls a menu's grid by a finger until the cell at `place` is in reach, down first and then up, as the
    /// market's list is scrolled, and names it. A cell that cannot be reached is a fault of the menu.
    std::string Reveal(const std::string& menu, size_t place) {
        constexpr float kStroke = 200;
        const std::string cell = Cell(menu, place), grid = menu + "/Grid";
        for (const float stroke :
             {kStroke, kStroke, kStroke, kStroke, -kStroke, -kStroke, -kStroke, -kStroke, -kStroke, -kStroke}) {
            if (Sees(cell)) return cell;
            const std::optional<Vec2> grip = Target(grid).TouchPoint();
            if (!grip) break;
            Do(fmt::format("drag {:.0f},{:.0f} 0 {:.0f}", grip->x, grip->y, stroke));
            // The list glides on a little after the finger has left it.
            _game.Wait(0.5f);
        }
        if (!Sees(cell)) throw Error("{} never came into reach: {}", cell, Target(cell).Obstacle());
        return cell;
    }

    static const EquipmentItem& Worn(EquipmentType kind) {
        const EquipmentManager& worn = Ship()._equipmentManager;
        switch (kind) {
            case EquipmentType::Hat: return *worn.EquippedHat();
            case EquipmentType::Suit: return *worn.EquippedSuit();
            case EquipmentType::Sword: return *worn.EquippedSword();
            default: return *worn.EquippedGun();
        }
    }

    /// Wears the strongest thing of a kind, from the cabin, which is opened and left by the caller.
    void Dress(EquipmentType kind) {
        const std::vector<EquipmentItem*> owned = Ship()._inventory._equipment.OfType(kind);
        const auto best = std::ranges::max_element(owned, {}, &EquipmentItem::Strength);
        if (best == owned.end() || (*best)->Strength() <= Worn(kind).Strength()) return;
        if (!_isInCabin) {
            Do("tap \"Cabin\"");
            _isInCabin = true;
        }
        Do(fmt::format("tap \"{}\"", std::ranges::find(kKinds, kind, &Kind::second)->first));
        Awaits("#Quarters/Grid", 5);
        Do(fmt::format("tap {}", Reveal("#Quarters", static_cast<size_t>(best - owned.begin()))));
        Do("tap #Quarters/Details/Card/Text/Wear/Equip");
        _game.Wait(0.5f);
    }

    /// Goes to sea from the chart, with a hold bought for the port ahead from what is left after the fare and a
    /// repair. Short of the fare, the tavern pays for it.
    void SailTo(PortNames to) {
        const std::string there(EnumName(to));
        constexpr int kRepairs = 400;
        double start = 0;
        for (int tries = 0;; ++tries) {
            start = Time::RealNow();
            Do("tap TopNaviagtionBarUI._worldMap");
            SelectOnChart(there);
            const int fare = Number(fmt::format("#{}/TravelMenu", there));
            if (fare <= Gold()) {
                OpenChartMarket();
                Load(to, Gold() - fare - kRepairs);
                CloseMarket();
                break;
            }
            if (tries == 3) throw Stop{fmt::format("the fare to {} was never earned", there)};
            OpenDockedMenu();
            GoAshore(true);
            PlayTavern(true);
        }
        // A chart still gliding after a pan may carry the button from under the finger: then she tries again.
        const NavMeshManager* sailing = FindComponent<NavMeshManager>();
        for (int tries = 0; tries < 3 && !(sailing && sailing->IsTravelling()); ++tries) {
            if (!Sees(fmt::format("#{}/Sail", there))) SelectOnChart(there);
            if (!Awaits(fmt::format("#{}/Sail", there), 2)) continue;
            _game.Wait(0.5f);
            Do(fmt::format("tap #{}/Sail", there));
            _game.Wait(0.5f);
            sailing = FindComponent<NavMeshManager>();
        }
        if (!Awaits("\"Voyage log\"", 600)) {
            const std::vector<std::string> warning = Target("WorldMapPortUI._warningText").Texts();
            throw Stop{fmt::format("the ship did not sail to {}: {}", there, fmt::join(warning, " "))};
        }
        Do("tap TravelLogUI._closeButton");
        Do("expect-no \"Voyage log\"");
        _trips.push_back(Time::RealNow() - start);
    }

    /// Wins the last level of open ports until a piece of fog lifts.
    void Uncover() {
        bool isAnyPassedBy = false;
        for (SO_Port* port : Ship()._worldMapPorts->_portsListData) {
            const PortNames id = port->_portMapData.ID();
            if (!SO_Fog::Instance().IsPortInUnlockedArea(id) ||
                port->_portMapData.QuestProgress().LastQuest() == QuestProgression::Completed)
                continue;
            // A board whose levels are not all built yet cannot roll for the fog.
            const bool isPlayable = IsPlayable(*port);
            isAnyPassedBy |= !isPlayable;
            if (!isPlayable) continue;
            if (Ship().PortDocked != id) SailTo(id);
            return;
        }
        throw Stop{
            "every open port's last level that can be played is won, and the fog still covers the chapter's town",
            isAnyPassedBy};
    }

    Simulation _game;
    Script _script;
    bool _isInCabin = false;
    std::set<std::string> _passedBy;
    std::vector<Chapter> _chapters;
    std::vector<double> _trips, _levels;
};

/// The middle of some durations, in minutes.
double MedianMinutes(std::vector<double> seconds) {
    if (seconds.empty()) return 0;
    std::ranges::sort(seconds);
    const size_t half = seconds.size() / 2;
    return (seconds.size() % 2 ? seconds[half] : (seconds[half - 1] + seconds[half]) / 2) / 60;
}

std::string Clock(double seconds) {
    const int minutes = RoundHalfEven(seconds / 60);
    return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

}  // namespace

namespace {

void PlayCampaign(const GameOptions& options) {
    Campaign campaign(options);
    const std::optional<Stop> stopped = campaign.Play();
    fmt::print("{:<24} {:>6} {:>7} {:>6} {:>6} {:>6} {:>8} {:>6}\n", "chapter", "time", "gold", "deaths", "levels",
               "trades", "upgrades", "crafts");
    for (const Chapter& row : campaign.Chapters())
        fmt::print("{:<24} {:>6} {:>7} {:>6} {:>6} {:>6} {:>8} {:>6}\n", row.name, Clock(row.endSeconds), row.gold,
                   row.deaths, row.levels, row.trades, row.upgrades, row.crafts);
    const EquipmentManager& worn = Ship()._equipmentManager;
    std::vector<int> levels;
    for (const IShipPart* part : Ship().ShipComponets.Parts()) levels.push_back(part->GetLevel());
    fmt::print("wearing {}, {}, {} and {}; {} hands; parts at levels {}\n", worn.EquippedHat()->Name(),
               worn.EquippedSuit()->Name(), worn.EquippedSword()->Name(), worn.EquippedGun()->Name(),
               Ship().Crew._currentCrew, fmt::join(levels, ", "));
    // What the balance's figures by the minute take a trip and a level to last.
    fmt::print("a voyage took {:.2f} minutes and a level won {:.2f} at the median, of {} and {}\n",
               MedianMinutes(campaign.Trips()), MedianMinutes(campaign.Levels()), campaign.Trips().size(),
               campaign.Levels().size());
    for (const std::string& level : campaign.PassedBy()) fmt::print("passed by: {}\n", level);
    if (!stopped) return fmt::print("finished\n");
    const std::string where = campaign.Chapters().empty() ? "the title" : campaign.Chapters().back().name;
    if (!stopped->isContentMissing) throw Error("failed in {}: {}", where, stopped->reason);
    fmt::print("stopped in {}: {}\n", where, stopped->reason);
}

}  // namespace

void PlayCampaigns(const GameOptions& options, int runs) {
    for (int run = 0; run < runs; ++run) {
        GameOptions game = options;
        game.seed = options.seed + static_cast<std::uint64_t>(run);
        if (runs > 1) fmt::print("seed {}\n", game.seed);
        PlayCampaign(game);
    }
}

}  // namespace Velmora::Dev
