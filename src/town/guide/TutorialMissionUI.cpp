#include "town/guide/TutorialMissionUI.h"

#include <string>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "foundation/sound/AudioManager.h"
#include "ship/market/MarketUI.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "town/hub/GeneralUI.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/GuideQuestData.h"
#include "town/rules/GuideQuestManager.h"
#include "worldmap/ports/WorldMapPortUI.h"

namespace Velmora {
namespace {

GuideQuestManager& Guide() {
    return ShipModule::Current()._guideQuestManager;
}

/// The quest's words, with its port under the name that the captain may have given it.
std::string Message(const BaseGuideQuestData& data) {
    constexpr std::string_view kPort = "{port}";
    std::string message = data._message;
    const SO_WorldMapPortsBalance* ports = ShipModule::Current()._worldMapPorts;
    const SO_Port* port = ports ? ports->GetPortById(data.NamedPort()) : nullptr;
    if (const size_t at = message.find(kPort); port && at != std::string::npos)
        message.replace(at, kPort.size(), EscapeMarkup(port->_portMapData._name));
    return message;
}

}  // namespace

void TutorialMissionSlot::Load(const BaseGuideQuest& quest) {
    GuideQuestManager& guide = Guide();
    const BaseGuideQuestData& data = guide.GetQuestDataById(quest._questId);
    const bool isCompleted = quest._state == GuideQuestState::Completed;
    const Color color = isCompleted ? _compltedQuestColor : _activeQuestColor;
    _missionSlotBg->SetColor(color);
    _missionMessage->SetColor(color);
    _progression->SetColor(color);
    _checkmark->SetActive(isCompleted);
    _missionMessage->SetText(Message(data));
    _progression->SetText(std::to_string(quest._currentProgress) + "/" + std::to_string(data._targetAmmount));
    if (!isCompleted) return;
    AudioManager::Instance().PlaySound(SFXSounds::Bleed_EnterState);
    _fadeTime = 0;
    After(_fadeDuration, [this] { DelayDestory(); });
    // Paying saves the game, and may start quest 6; the manager copes with a row of a quest it no longer holds.
    guide.RemoveQuest(quest);
}

void TutorialMissionSlot::OnUpdate() {
    if (_fadeTime < 0 || !_fader) return;
    _fadeTime += Time::Delta();
    _fader->SetAlpha(_fadeCurve.Evaluate(std::min(_fadeTime / _fadeDuration, 1.0f)));
}

void TutorialMissionUI::OnCreate() {
    // The same bar lies over the chart, where there are no buildings to keep clear of, but a market whose parchment
    // reaches under the list on a narrow screen.
    if (Owner().GetInParents<GeneralUI>()) return;
    _buildings = nullptr;
    _isSettled = true;
    if (MarketUI* market = Owner().SceneRoot().GetInChildren<MarketUI>(Hidden::Include))
        _chartMarket = &market->Owner();
}

void TutorialMissionUI::OnEnable() {
    Guide()._onQuestUpdate.Add(this, &TutorialMissionUI::Refresh);
    if (_buildings) _buildings->onInteractStateChange.Add(this, &TutorialMissionUI::OnInteractStateChange);
}

void TutorialMissionUI::OnDisable() {
    Guide()._onQuestUpdate.Remove(this, &TutorialMissionUI::Refresh);
    if (_buildings) _buildings->onInteractStateChange.Remove(this, &TutorialMissionUI::OnInteractStateChange);
}

void TutorialMissionUI::OnInteractStateChange() {
    _isSettled = _buildings->CanInteract();
}

void TutorialMissionUI::OnStart() {
    GenerateSlots();
    if (!ShipModule::Current()._welcomeWindow) SetVisible(false);
}

bool TutorialMissionUI::InBuilding() const {
    return (_buildings && !_buildings->CanInteract()) || (_chartMarket && _chartMarket->IsActiveInScene());
}

void TutorialMissionUI::Refresh() {
    // A quest finished in the market is paid when the captain is back in the harbour and sees its row.
    if (InBuilding())
        _isStale = true;
    else
        GenerateSlots();
}

void TutorialMissionUI::OnUpdate() {
    const bool inBuilding = InBuilding();
    if (_ribbon && _ribbon->IsActive() == inBuilding) _ribbon->SetActive(!inBuilding);
    const bool shows = _isVisible && !inBuilding;
    if (_scrollViewRoot->IsActive() != shows) _scrollViewRoot->SetActive(shows);
    // Reports that came while a menu was open, or while the rows were folded away, are shown once they can be seen.
    if (shows && _isStale) GenerateSlots();
    if (shows && _isSettled) KeepSignsInSight();
}

void TutorialMissionUI::KeepSignsInSight() {
    // Some towns stand a building where the rows hang, a narrow screen brings more of the harbour under them, and the
    // chart's first ports lie in its corner below them. Once the view has settled, for each size of screen, the rows
    // fold away if they hide a sign or a port, so that every place to go can be seen and read; the ribbon opens them
    // again, and taps go through them in any case.
    const Vec2 screen = Screen::Size();
    const Camera* camera = Camera::Main();
    if (_judgedFor == screen || !camera) return;
    // The town's camera still glides into its place for a moment after the harbour can be used, and the chart's
    // finds the ship.
    const Vec3 cameraAt = camera->Owner().Position();
    const bool still = glm::distance(std::exchange(_cameraWas, cameraAt), cameraAt) < 0.002f;
    _cameraStillFor = still ? _cameraStillFor + Time::Delta() : 0;
    if (_cameraStillFor < 0.5f) return;
    _judgedFor = screen;
    Canvas::LayOutAll();
    const Rect rows = Widget::Of(*_scrollViewRoot).ScreenRect();
    for (const Rect& sign : SignsOnScreen(*camera)) {
        // A sign that the rows only reach into, by less than a quarter, can still be read.
        const Rect hidden = Overlap(rows, sign);
        if (!HasArea(hidden) || 4 * hidden.Size().x * hidden.Size().y < sign.Size().x * sign.Size().y) continue;
        if (Toggle* ribbon = _ribbon ? _ribbon->Get<Toggle>() : nullptr)
            ribbon->SetOn(false);
        else
            SetVisible(false);
        return;
    }
}

std::vector<Rect> TutorialMissionUI::SignsOnScreen(const Camera& camera) const {
    std::vector<Rect> signs;
    // On the chart, each port's picture and name.
    for (const WorldMapPortUI* port : Owner().SceneRoot().GetAllInChildren<WorldMapPortUI>())
        for (Object* part : port->PictureAndName()) signs.push_back(Widget::Of(*part).ScreenRect());
    // In town, each building's sign, under the hub's glow: a plaque of a fixed size on the screen round its point.
    const Object* glow = Owner().SceneRoot().Find("BuildingGlow");
    for (const Object* place : glow ? glow->Children() : std::vector<Object*>{}) {
        Object* plate = place->ChildCount() > 0 ? place->Child(0).Find("Plate") : nullptr;
        if (!plate) continue;
        const Vec2 halfPlate = Widget::Of(*plate).Size() * 0.5f * Canvas::PixelsPerUnit();
        const Vec3 at = camera.WorldToScreen(plate->Position());
        if (at.z > 0) signs.push_back(Rect{Vec2(at) - halfPlate, Vec2(at) + halfPlate});
    }
    return signs;
}

void TutorialMissionUI::GenerateSlots() {
    _isStale = false;
    ClearSlots();
    GuideQuestManager& guide = Guide();
    // Taken first: loading a finished row pays it and takes it off the manager's list.
    const GuideQuestManager::QuestList active = guide.GetAllQuestActive();
    const GuideQuestManager::QuestList completed = guide.GetAllQuestCompleted();
    for (const GuideQuestManager::QuestList* group : {&active, &completed})
        for (const auto& quest : *group)
            if (auto* slot = Instantiate(_questSlotTemplate, _slotsContainer).Get<TutorialMissionSlot>())
                slot->Load(*quest);
}

void TutorialMissionUI::SetVisible(bool state) {
    _isVisible = state;
    _scrollViewRoot->SetActive(state);
}

void TutorialMissionUI::ClearSlots() {
    _slotsContainer->DestroyChildren();
}

}  // namespace Velmora
