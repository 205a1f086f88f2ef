/*
 * Runs two independent steps as a scene starts: one plays the screen fade and shows the current
 * story mission's name for a few seconds, the other hands the listed pages to the ship module's
 * journal.
 */
#include "beatemup/level/flow/LevelOpening.h"

#include "engine/core/Lists.h"
#include "foundation/widgets/CentralMessage.h"
#include "foundation/widgets/ScreenFadeManager.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void StoryQuestStartActions::OnStart() {
    if (ScreenFadeManager* fade = ScreenFadeManager::Instance()) fade->PlayFadeOut();
    const StoryMission* const mission = ShipModule::Current()._storyManager.GetCurrentStoryMission();
    // Without a current story mission the fade still plays, but no title is shown.
    if (!mission) return;
    const Ref message = CentralMessage::Instance();
    message->SetMessage(mission->_missionName);
    message->ActivateForSeconds(_centralMessageDuration);
}

void JournalSubchapterUnlocker::OnStart() {
    std::vector<Subchapter> pages;
    Append(pages, _townSubchapters, _shipSubchapters, _travelSubchapters, _combatSubchapters, _storySubchapters);
    for (const Subchapter page : pages) ShipModule::Current()._journal.AddNewSubchapter(page);
}

}  // namespace Velmora
