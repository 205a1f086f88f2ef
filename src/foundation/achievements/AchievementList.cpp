/*
 * Fills the list from the achievement service at each enabling: one row per achievement, in the
 * service's order, then the count of unlocked ones against the total.
 */
#include "foundation/achievements/AchievementList.h"

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "foundation/achievements/AchievementView.h"
#include "foundation/services/PlayServices.h"

namespace Velmora {

void AchievementList::OnEnable() {
    const std::vector<Achievement>& achievements = PlayServices::Instance()->Service().All();
    for (int index = 0; const Achievement& achievement : achievements) {
        // Rows left from an earlier showing are reused; one is added only when the index reaches
        // their number.
        if (index == _rows->ChildCount()) Instantiate(_rowTemplate, _rows);
        _rows->Child(index++).Get<AchievementView>()->Show(achievement);
    }
    const auto unlocked = std::ranges::count_if(achievements, &Achievement::IsUnlocked);
    _tally->SetText(fmt::format("{} / {}", unlocked, achievements.size()));
}

}  // namespace Velmora
