#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "foundation/sound/AudioTags.h"

namespace Velmora {

enum class PortNames;
class QuestData;
class SceneReference_SO;

enum class StoryProgression { Chapter1, Chapter2, Chapter3, Chapter4, Chapter5, Chapter6, Chapter7 };

enum class StoryMissionPart { Beginning, End };

/// One chapter: a level with a narration before it and another after it.
class StoryMission final : public Asset {
public:
    VELMORA_FIELDS(_missionName, _questData, _thisChapter, _beatemupScene, _townScene, _town, _storyMissionSoundBegin,
                   _storyMissionSoundEnd)

    std::string _missionName = "noname";
    QuestData* _questData = nullptr;
    StoryProgression _thisChapter = StoryProgression::Chapter1;
    SceneReference_SO* _beatemupScene = nullptr;
    /// Where the closing narration leads.
    SceneReference_SO* _townScene = nullptr;
    /// The port whose tavern offers the mission.
    PortNames _town{};
    /// The words of the two voice-overs, read from their scripts.
    std::string _questBeginText;
    std::string _questEndText;
    StoryMissions _storyMissionSoundBegin = StoryMissions::IntroBegin;
    StoryMissions _storyMissionSoundEnd = StoryMissions::IntroEnd;
    /// Which narration is told next. Never saved.
    StoryMissionPart _storyMissionPart = StoryMissionPart::Beginning;

private:
    void OnLoad() override;
};

/// The chain of story missions, played strictly in the order of the list.
class StoryManager {
public:
    /// Null once the story is over.
    StoryMission* GetCurrentStoryMission() const;
    bool AreMissionLeft() const { return _finishedChapters.size() < _storyMissions.size(); }
    /// Whether the chapter is finished.
    bool IsChapterUnlocked(StoryProgression targetChapter) const;
    void CompleteMission(StoryProgression targetStoryChapter);

    /// Finished missions count too.
    bool HasTownStoryMission(PortNames targetPort) const;
    bool IsQuestDataForStory(const QuestData* targetQuestData) const;

    const std::vector<StoryProgression>& GetSaveData() const { return _finishedChapters; }
    void LoadData(const std::vector<StoryProgression>& finishedChapters) { _finishedChapters = finishedChapters; }
    /// Throws an `Error` for a chapter that does not exist or is there twice.
    static void Validate(const std::vector<StoryProgression>& finishedChapters);

    VELMORA_FIELDS(_storyMissions)

    std::vector<StoryMission*> _storyMissions;

private:
    std::vector<StoryProgression> _finishedChapters;
};

}  // namespace Velmora
