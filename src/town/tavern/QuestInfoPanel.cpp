/*
 * Shows the quest held in `_questData` and loads its beat-em-up scene.
 */
#include "town/tavern/QuestInfoPanel.h"

#include "beatemup/level/rules/QuestData.h"
#include "engine/ui/Label.h"
#include "foundation/flow/DataSceneManager.h"
#include "town/tavern/QuestTerms.h"
#include "town/tavern/TavernUI.h"

namespace Velmora {

// `_questData` must be set first; the board's `Select` assigns it before each call.
void QuestInfoPanel::UpdateVisuals() {
    _questName->SetText(_questData->Name());
    _questDescription->SetText(_questData->Description());
    _questReward->Show(*_questData);
}

// Passes no quest: `StartSelectedQuest` stores it in `CurrentQuest` beforehand.
void QuestInfoPanel::LoadLevel() {
    TavernUI::HushCrowd();
    DataSceneManager::Instance()->LoadScene(Scenes::Beatemup);
}

}  // namespace Velmora
