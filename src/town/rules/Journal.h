#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"

namespace Velmora {

enum class Chapter { Towns, Ship, Travel, Combat, Story };

enum class TownSubchapter { TownOverview, TheMarket, TheTavern, TheDock };
enum class ShipSubchapter { ShipOverview, Upgrades, Aesthetics, Equipment, Crafting };
enum class TravelSubchapter { TravelOverview, Debris, Pirates, Storms };
enum class CombatSubchapter { CombatOverview, Attacks, Blocking, Combos, Effects };
enum class StorySubchapter { Chapter1, Chapter2, Chapter3, Chapter4, Chapter5, Chapter6, Chapter7 };

/// A subchapter of any chapter. The alternatives are in the order of `Chapter`.
using Subchapter = std::variant<TownSubchapter, ShipSubchapter, TravelSubchapter, CombatSubchapter, StorySubchapter>;

/// The subchapter with that number in its chapter.
Subchapter SubchapterOf(Chapter chapter, int number);

/// Which pages of the captain's book are open, and which chapters have something she has not looked at.
class Journal {
public:
    /// As constructed, it is the journal of a new game.
    struct JournalSaveData {
        VELMORA_FIELDS(_townSubchapter, _shipSubchapter, _travelSubchapter, _combatSubchapter, _storySubchapter,
                       _hasNotificationTown, _hasNotificationShip, _hasNotificationTravel, _hasNotificationCombat,
                       _hasNotificationStory)

        std::vector<TownSubchapter> _townSubchapter{TownSubchapter::TownOverview};
        std::vector<ShipSubchapter> _shipSubchapter;
        std::vector<TravelSubchapter> _travelSubchapter;
        std::vector<CombatSubchapter> _combatSubchapter;
        std::vector<StorySubchapter> _storySubchapter;
        bool _hasNotificationTown = true;
        bool _hasNotificationShip = true;
        bool _hasNotificationTravel = true;
        bool _hasNotificationCombat = true;
        bool _hasNotificationStory = true;
    };

    Journal();

    /// Does nothing for one that is unlocked already.
    void AddNewSubchapter(Subchapter newEntry);
    bool CheckSubchapterUnlocked(Subchapter entry) const;
    /// All but the story.
    void UnlockAllChapters();

    bool HasNotification(Chapter chapter) const { return _notifications[static_cast<size_t>(chapter)]; }
    bool HasAnyNotification() const;
    void RemoveNotification(Chapter chapter) { _notifications[static_cast<size_t>(chapter)] = false; }

    JournalSaveData GetSaveData() const;
    /// Leaves nothing of the game before, and raises nothing.
    void LoadData(const JournalSaveData& newData);
    /// Throws an `Error` for a saved subchapter that does not exist.
    static void Validate(const JournalSaveData& saved);

    Event<> onNewEntry;

private:
    template <class TEnum>
    std::vector<TEnum> UnlockedOf() const;

    /// In the order in which they were unlocked.
    std::vector<Subchapter> _unlocked;
    std::array<bool, std::variant_size_v<Subchapter>> _notifications{};
};

}  // namespace Velmora
