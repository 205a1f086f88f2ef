#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/data/Curve.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Camera;
class FadeGroup;
class Image;
class Label;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class BaseGuideQuest;
class BuildingClickActions;

/// One row of the missions checklist. A finished quest's row pays its gold as it is shown, then fades away.
class TutorialMissionSlot final : public Component {
public:
    static constexpr float _fadeDuration = 2.0f;

    void Load(const BaseGuideQuest& baseGuideQuest);
    void DelayDestory() { Owner().Destroy(); }

    VELMORA_FIELDS(_activeQuestColor, _compltedQuestColor, _progression, _missionMessage, _missionSlotBg, _checkmark,
                   _fader, _fadeCurve)

private:
    void OnUpdate() override;

    Color _activeQuestColor;
    Color _compltedQuestColor;
    Ref<Label> _progression, _missionMessage;
    Ref<Image> _missionSlotBg;
    Ref<Object> _checkmark;
    Ref<FadeGroup> _fader;
    Curve _fadeCurve;
    /// Negative while the row is not fading.
    float _fadeTime = -1;
};

/// The guide quests still to do, and those just done, listed in town and on the chart.
class TutorialMissionUI final : public Component {
public:
    void GenerateSlots();
    void SetVisible(bool state);
    void ClearSlots();

    VELMORA_FIELDS(_questSlotTemplate, _slotsContainer, _scrollViewRoot, _ribbon, _buildings)
    VELMORA_HANDLERS_WITH(Component, SetVisible)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    bool InBuilding() const;
    void Refresh();
    void KeepSignsInSight();
    /// What tells the places to go apart, in town or on the chart, as rectangles on the screen.
    std::vector<Rect> SignsOnScreen(const Camera& camera) const;
    void OnInteractStateChange();

    const Template* _questSlotTemplate = nullptr;
    Ref<Object> _slotsContainer;
    Ref<Object> _scrollViewRoot;
    /// Folds the list away; of no use, and in the way of a narrow screen's menu tabs, while a building is open.
    Ref<Object> _ribbon;
    /// In town: while a building's menu is open, the list keeps out of its close-up.
    BuildingClickActions* _buildings = nullptr;
    /// On the chart: the market, which the list keeps out of in the same way.
    Ref<Object> _chartMarket;
    bool _isVisible = true;
    /// A report came while a building's menu was open.
    bool _isStale = false;
    /// In town, whether the harbour's view has settled since the scene began: the flag's last value may be another
    /// town's.
    bool _isSettled = false;
    /// In town, where the camera stood a frame ago: the rows are held against the signs once it is still.
    Vec3 _cameraWas{0};
    float _cameraStillFor = 0;
    /// In town, the screen size for which the rows were last held against the buildings' signs.
    Vec2 _judgedFor{0};
};

}  // namespace Velmora
