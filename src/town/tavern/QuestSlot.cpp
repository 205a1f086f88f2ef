/*
 * Dresses one board slot as open or locked, both methods reading `IsQuestAccessible`.
 */
#include "town/tavern/QuestSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

void QuestSlot::SetQuestData(QuestData* questData, bool completed) {
    _questData = questData;
    _selfButton->interactable = IsQuestAccessible;
    _checkMark->SetActive(completed);
}

void QuestSlot::SetIcon(int index) {
    // `at` throws for an index past the art, but a locked slot skips that lookup.
    _normalQuest->SetSprite(IsQuestAccessible ? _questNormal.at(index) : _questLocked);
    _pressedQuest->SetSprite(IsQuestAccessible ? _questPressed.at(index) : _questLocked);
}

}  // namespace Velmora
