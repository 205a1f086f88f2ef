/*
 * Declares the story page, which joins the ship's current mission with summary texts held in the
 * page's own fields. The mission itself is not stored here: it is looked up again on enable, on
 * start and on each button press.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "town/rules/StoryManager.h"

namespace Velmora::Engine {
class Button;
class Label;
}  // namespace Velmora::Engine

namespace Velmora {

class EnemyDifficultyBarUI;
class QuestPayUI;
class TavernUI;

/// The tavern's story tab: the current mission, if it starts in this town.
class StoryQuestTavernUI final : public Component {
public:
    // Ties a chapter to its text. The first entry that matches the mission's chapter is used, so a
    // second one for that chapter has no effect.
    struct StorySummary {
        VELMORA_FIELDS(_targetMission, _summary)

        StoryProgression _targetMission{};
        std::string _summary;
    };

    VELMORA_FIELDS(_tavern, _canStartMissionPanel, _cantStartMissionPanel, _startMissionButton, _rewardBtn, _titleText,
                   _summaryText, _pay, _enemyDifficultyBar, _storySummaries)

private:
    void OnEnable() override;
    void OnStart() override;

    void Init();
    void StartBtnAction();
    void RewardBtnAction();

    Ref<TavernUI> _tavern;
    // `Init` switches on either this panel or the next one, and switches neither off.
    Ref<Object> _canStartMissionPanel;
    Ref<Object> _cantStartMissionPanel;
    Ref<Button> _startMissionButton;
    Ref<Button> _rewardBtn;
    Ref<Label> _titleText;
    Ref<Label> _summaryText;
    Ref<QuestPayUI> _pay;
    Ref<EnemyDifficultyBarUI> _enemyDifficultyBar;
    std::vector<StorySummary> _storySummaries;
};

}  // namespace Velmora
