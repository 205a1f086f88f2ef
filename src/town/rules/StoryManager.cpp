/*
 * Tracks the player's place in the story by count: the number of finished chapters is the index of
 * the current mission in the ordered list. Each mission reads both narration texts when it loads,
 * so a missing script throws then and not when the story is told.
 */
#include "town/rules/StoryManager.h"

#include "engine/core/Files.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/data/Content.h"
#include "foundation/save/Validation.h"

namespace Velmora {
namespace {

std::string WordsOf(StoryMissions voiceOver) {
    const std::string script = "sound/narration/" + EnumName(voiceOver) + ".txt";
    const std::optional<Path> file = Content::Find(script);
    if (!file) throw Error("there is no content/{}", script);
    // Trimming comes first, so that a line break at the end of the script does not become a
    // trailing space.
    return ReplaceAll(std::string(Trim(ReadFile(*file))), "\n", " ");
}

}  // namespace

void StoryMission::OnLoad() {
    _questBeginText = WordsOf(_storyMissionSoundBegin);
    _questEndText = WordsOf(_storyMissionSoundEnd);
}

StoryMission* StoryManager::GetCurrentStoryMission() const {
    // With two chapters finished, the mission at index 2 is current. Only the count matters here,
    // not which chapters they are.
    return AreMissionLeft() ? _storyMissions[_finishedChapters.size()] : nullptr;
}

bool StoryManager::IsChapterUnlocked(StoryProgression targetChapter) const {
    return Contains(_finishedChapters, targetChapter);
}

void StoryManager::CompleteMission(StoryProgression targetStoryChapter) {
    // A chapter finished twice must not lengthen the list, or the next mission would be skipped.
    if (!IsChapterUnlocked(targetStoryChapter)) _finishedChapters.push_back(targetStoryChapter);
}

bool StoryManager::HasTownStoryMission(PortNames targetPort) const {
    return Contains(_storyMissions, targetPort, &StoryMission::_town);
}

bool StoryManager::IsQuestDataForStory(const QuestData* targetQuestData) const {
    return Contains(_storyMissions, targetQuestData, &StoryMission::_questData);
}

void StoryManager::Validate(const std::vector<StoryProgression>& finishedChapters) {
    for (const StoryProgression chapter : finishedChapters) {
        RequireKnown("a finished chapter", chapter);
        if (std::ranges::count(finishedChapters, chapter) > 1) throw Error("{} is finished twice", EnumName(chapter));
    }
}

}  // namespace Velmora
