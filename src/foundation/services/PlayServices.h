#pragma once

#include <memory>

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"
#include "engine/services/AchievementService.h"
#include "foundation/services/AchievementId.h"
#include "ship/rules/trade/ResourceType.h"

namespace Velmora {

struct AchievementCatalogue final : Asset {
    VELMORA_FIELDS(_achievements)

    std::vector<Achievement> _achievements;
};

/// The game's door to the game service. The class-wide operations do nothing until the wrapper exists, so that their
/// callers need not ask.
class PlayServices final : public Component {
public:
    static constexpr int kOneStep = 1;

    /// Null before start-up has made it.
    static PlayServices* Instance();

    static void UnlockAchievement(AchievementId id);
    static void IncrementAchivement(AchievementId id, int steps);
    static void IncrementAchivementOneStep(AchievementId id) { IncrementAchivement(id, kOneStep); }
    /// Advances the trader achievement of a good.
    static void IncrementAchievementResources(ResourceType type, int amount);
    static void RevealAchievement(AchievementId id);
    static void ShowAchievementUI();
    static void ShowLeaderboardUI();
    /// Whether the window of the achievements and the leaderboards is open.
    static bool ShowsRecords();

    /// Opened on first use, since a new game may report before this component has started.
    AchievementService& Service();
    /// Stores the progress made in this frame.
    void Flush();

    VELMORA_FIELDS(_catalogue, _onShowAchievements, _onShowLeaderboards, _records)

    /// The slot menu has asked for the sign-in in this run.
    bool isFristLogIn = false;

private:
    void OnCreate() override;

    AchievementCatalogue* _catalogue = nullptr;
    Event<> _onShowAchievements;
    Event<> _onShowLeaderboards;
    Ref<Object> _records;
    std::unique_ptr<AchievementService> _service;
};

}  // namespace Velmora
