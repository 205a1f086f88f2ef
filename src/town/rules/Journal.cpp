/*
 * Keeps the open pages of all chapters in one list, and one notification flag for each chapter. A
 * page is a variant whose alternative tells the chapter, so its index also picks the flag. Saves
 * hold a separate list for each chapter instead: `UnlockedOf` splits the pages for `GetSaveData`,
 * and `EntriesOf` joins them again for `LoadData` and `Validate`.
 */
#include "town/rules/Journal.h"

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "foundation/save/Validation.h"

namespace Velmora {

namespace {

std::vector<Subchapter> EntriesOf(const Journal::JournalSaveData& saved) {
    std::vector<Subchapter> entries;
    Append(entries, saved._townSubchapter, saved._shipSubchapter, saved._travelSubchapter, saved._combatSubchapter,
           saved._storySubchapter);
    return entries;
}

}  // namespace

// The number is cast without a check, so it must exist in that chapter: `Chapter::Ship` with 3
// gives `Equipment`.
Subchapter SubchapterOf(Chapter chapter, int number) {
    switch (chapter) {
        case Chapter::Towns: return static_cast<TownSubchapter>(number);
        case Chapter::Ship: return static_cast<ShipSubchapter>(number);
        case Chapter::Travel: return static_cast<TravelSubchapter>(number);
        case Chapter::Combat: return static_cast<CombatSubchapter>(number);
        case Chapter::Story: break;
    }
    return static_cast<StorySubchapter>(number);
}

Journal::Journal() {
    LoadData({});
}

void Journal::AddNewSubchapter(Subchapter newEntry) {
    if (CheckSubchapterUnlocked(newEntry)) return;
    _unlocked.push_back(newEntry);
    // Set before the event, so listeners already find the page open and its chapter marked.
    _notifications[newEntry.index()] = true;
    onNewEntry.Raise();
}

bool Journal::CheckSubchapterUnlocked(Subchapter entry) const {
    // Variants are equal only if their alternatives match too, so `TownOverview` and
    // `ShipOverview`, both 0, stay distinct.
    return Contains(_unlocked, entry);
}

void Journal::UnlockAllChapters() {
    std::vector<Subchapter> all;
    Append(all, EnumValues<TownSubchapter>(), EnumValues<ShipSubchapter>(), EnumValues<TravelSubchapter>(),
           EnumValues<CombatSubchapter>());
    // Each page that was still closed marks its chapter and raises `onNewEntry` once.
    for (const Subchapter entry : all) AddNewSubchapter(entry);
}

bool Journal::HasAnyNotification() const {
    return Contains(_notifications, true);
}

template <class TEnum>
std::vector<TEnum> Journal::UnlockedOf() const {
    std::vector<TEnum> entries;
    for (const Subchapter& entry : _unlocked)
        if (const TEnum* ofChapter = std::get_if<TEnum>(&entry)) entries.push_back(*ofChapter);
    return entries;
}

Journal::JournalSaveData Journal::GetSaveData() const {
    const auto [town, ship, travel, combat, story] = _notifications;
    return {UnlockedOf<TownSubchapter>(),
            UnlockedOf<ShipSubchapter>(),
            UnlockedOf<TravelSubchapter>(),
            UnlockedOf<CombatSubchapter>(),
            UnlockedOf<StorySubchapter>(),
            town,
            ship,
            travel,
            combat,
            story};
}

void Journal::LoadData(const JournalSaveData& newData) {
    // The town overview is open whatever the save says, and the check below drops its second copy
    // along with other duplicates.
    _unlocked = {TownSubchapter::TownOverview};
    for (const Subchapter entry : EntriesOf(newData))
        if (!CheckSubchapterUnlocked(entry)) _unlocked.push_back(entry);
    _notifications = {newData._hasNotificationTown, newData._hasNotificationShip, newData._hasNotificationTravel,
                      newData._hasNotificationCombat, newData._hasNotificationStory};
}

void Journal::Validate(const JournalSaveData& saved) {
    for (const Subchapter entry : EntriesOf(saved))
        std::visit([](auto subchapter) { RequireKnown("a page of the journal", subchapter); }, entry);
}

}  // namespace Velmora
