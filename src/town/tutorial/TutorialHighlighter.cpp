#include "town/tutorial/TutorialHighlighter.h"

#include <charconv>
#include <string>

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {
namespace {

/// The note's margin below it and above it, and the top bar.
constexpr float kNoteClearance = 24 + 24 + 96;
/// Between the ring and its arrow.
constexpr float kArrowGap = 4;

}  // namespace

void TutorialHighlighter::LoadOverlay() {
    const Stage& stage = Global<Stage>();
    if (stage.IsLoaded(kSceneName) || stage.IsLoading(kSceneName)) return;
    DataSceneManager::LoadSceneAdditive(kSceneName);
}

void TutorialHighlighter::OnStart() {
    _ship = &ShipModule::Current();
    if (_ship->_currentTutorialCheckpoint <= 0) _ship->_currentTutorialCheckpoint = 1;
    _isEnabled = true;
    _wrapper->_onStepCompleted.Add(this, &TutorialHighlighter::OnStepCompletedAction);
    _wrapper->_onCheckpointCompleted.Add(this, &TutorialHighlighter::OnCheckpointCompleted);
    _wrapper->_onStateChange.Add(this, &TutorialHighlighter::SetEnabledState);
    if (_nextCheckpoint) _nextCheckpoint->onClick.Add(this, &TutorialHighlighter::NextCheckpointAction);
    // Only the highlight's scale is taken here; the screen itself is picked up by the next fixed step.
    ObtainTutorialScreen();
    if (!_currentTutorialScreen) _parent->SetActive(false);
}

void TutorialHighlighter::OnDestroy() {
    if (!_wrapper) return;
    _wrapper->_onStepCompleted.Remove(this);
    _wrapper->_onCheckpointCompleted.Remove(this);
    _wrapper->_onStateChange.Remove(this);
}

int TutorialHighlighter::GetCurrentTutorialScreenId() const {
    // The digits of the step, then those of the checkpoint: step 9, checkpoint 12 is screen 912.
    const std::string digits = std::to_string(_ship->_tutorialStep) + std::to_string(_ship->_currentTutorialCheckpoint);
    int id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return id;
}

std::shared_ptr<TutorialScreen> TutorialHighlighter::ObtainTutorialScreen() {
    std::shared_ptr<TutorialScreen> screen = _wrapper->GetTutorialScreen(GetCurrentTutorialScreenId());
    if (screen && _highlight) _highlight->SetLocalScale(Vec3(screen->_scaleFactor, 0));
    return screen;
}

void TutorialHighlighter::SetCurrentTutorialScreen(std::shared_ptr<TutorialScreen> screen) {
    _currentTutorialScreen = std::move(screen);
    if (!_currentTutorialScreen) {
        _parent->SetActive(false);
        return;
    }
    const bool informs = _currentTutorialScreen->_noAction;
    if (_message) _message->SetLiteralText(_currentTutorialScreen->_message);
    if (_nextCheckpoint) _nextCheckpoint->Owner().SetActive(informs);
    if (_blockTap) _blockTap->SetActive(informs);
    if (_arrow) _arrow->SetActive(!informs);
    ShowRing(_currentTutorialScreen->_shown);
    // Placed at once, so that the ring is never seen for a moment where the last screen left it.
    SetHighlightTransform(Vec2(_currentTutorialScreen->_position));
    _parent->SetActive(true);
}

void TutorialHighlighter::OnStep() {
    if (!_isEnabled) return;
    if (_lastStep > 0 && _ship->_tutorialStep > _lastStep) return EndTutorial();
    if (!_currentTutorialScreen) {
        SetCurrentTutorialScreen(ObtainTutorialScreen());
        return;
    }
    SetHighlightTransform(Vec2(_currentTutorialScreen->_position));
    ShowRing(_currentTutorialScreen->_shown);
    CheckEndTutorial();
}

void TutorialHighlighter::ShowRing(bool shown) {
    if (_highlight) _highlight->SetActive(shown);
    if (_arrow) _arrow->SetActive(shown && !_currentTutorialScreen->_noAction);
}

void TutorialHighlighter::SetHighlightTransform(Vec2 newPosition) {
    if (!_highlight) return;
    Object* const parent = _highlight->Parent();
    const std::optional<Vec2> local = parent ? Widget::Of(*parent).FromScreen(newPosition) : std::nullopt;
    _highlight->SetLocalPosition(Vec3(local.value_or(newPosition), 0));
    PlaceArrow(local.value_or(newPosition));
    KeepNoteClear(newPosition);
}

void TutorialHighlighter::PlaceArrow(Vec2 spot) {
    // An arrow inside the ring moves with it; one beside it points in from the side with room.
    if (!_arrow || _arrow->Parent() != _highlight->Parent() || !_arrow->Parent()) return;
    const float halfRing = Widget::Of(*_highlight).Size().x * _highlight->LocalScale().x / 2;
    const float halfArrow = Widget::Of(*_arrow).Size().x / 2;
    const Rect& screen = Widget::Of(*_arrow->Parent()).LocalRect();
    const bool fromTheLeft = spot.x - halfRing - 2 * halfArrow - kArrowGap >= screen.min.x;
    const float reach = halfRing + halfArrow + kArrowGap;
    _arrow->SetLocalPosition(Vec3(spot.x + (fromTheLeft ? -reach : reach), spot.y, 0));
    _arrow->SetLocalRotation(FromEuler(Vec3(0, 0, fromTheLeft ? 0 : 180)));
}

void TutorialHighlighter::KeepNoteClear(Vec2 spot) {
    Object* const note = _message ? _message->Owner().Parent() : nullptr;
    if (!note || note == _parent.Get()) return;
    const Widget& screen = Widget::Of(*_parent);
    Widget& box = Widget::Of(*note);
    const bool low = spot.y < screen.ScreenRect().Centre().y;
    // Up to just below the top bar, which the tour points at only from the lower half's side.
    const float lift = screen.Size().y - box.Size().y - kNoteClearance;
    box.SetOffset(Vec2(0, low ? lift : 0));
}

void TutorialHighlighter::NextCheckpointAction() {
    if (_currentTutorialScreen) OnCheckpointCompleted(_currentTutorialScreen->_id);
    AudioManager::Instance().PlaySound(UISounds::ClickButton);
}

void TutorialHighlighter::OnCheckpointCompleted(int id) {
    if (!_currentTutorialScreen || id != _currentTutorialScreen->_id) return;
    if (_currentTutorialScreen->_finishStep) return OnStepCompletedAction();
    ++_ship->_currentTutorialCheckpoint;
    SetCurrentTutorialScreen(ObtainTutorialScreen());
}

void TutorialHighlighter::OnStepCompletedAction() {
    _ship->_currentTutorialCheckpoint = _currentTutorialScreen ? _currentTutorialScreen->_targetCheckpoint : 1;
    ++_ship->_tutorialStep;
    ShipModule::SaveData();
    SetCurrentTutorialScreen(ObtainTutorialScreen());
}

void TutorialHighlighter::CheckEndTutorial() {
    if (_lastCheckpoint == GetCurrentTutorialScreenId()) EndTutorial();
}

void TutorialHighlighter::EndTutorial() {
    _ship->_finishedTutorial = true;
    ShipModule::SaveData();
    Global<Stage>().Unload(kSceneName);
    _lastCheckpoint = 0;
}

void TutorialHighlighter::SetEnabledState(bool newState) {
    _isEnabled = newState;
    _parent->SetActive(newState);
}

}  // namespace Velmora
