#include "town/tutorial/TutorialHighlighter.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "foundation/achievements/AchievementNotice.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {
namespace {

/// The note's margin below it, and above it below the top bar.
constexpr float kNoteMargin = 24;
constexpr float kTopBar = 96;
/// Between the ring and its arrow.
constexpr float kArrowGap = 4;
/// The part of the ring's square that its glowing frame encloses, and that the shade leaves clear.
constexpr float kRingOpening = 0.8f;

}  // namespace

void TutorialHighlighter::LoadOverlay() {
    const Stage& stage = Global<Stage>();
    if (stage.IsLoaded(kSceneName) || stage.IsLoading(kSceneName)) return;
    DataSceneManager::LoadSceneAdditive(kSceneName);
}

void TutorialHighlighter::OnStart() {
    _ship = &ShipModule::Current();
    _achievementNotice = FindComponent<AchievementNotice>(Hidden::Include);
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
    if (_shade) _shade->SetActive(informs);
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
    ShadeAround(newPosition);
    KeepNoteClear(newPosition);
}

void TutorialHighlighter::ShadeAround(Vec2 spot) {
    if (!_shade || !_shade->IsActive()) return;
    const std::vector<Object*> panels = _shade->Children();
    if (panels.size() != 4) return;
    Widget& shade = Widget::Of(*_shade);
    const Rect whole = shade.LocalRect();
    const Vec2 centre = shade.FromScreen(spot).value_or(whole.Centre());
    // A ring that is not shown opens nothing.
    const Vec2 half = _highlight->IsActive()
                          ? Widget::Of(*_highlight).Size() * Vec2(_highlight->LocalScale()) * (kRingOpening / 2)
                          : Vec2(0);
    const Rect hole{glm::clamp(centre - half, whole.min, whole.max), glm::clamp(centre + half, whole.min, whole.max)};
    const Rect around[] = {{whole.min, Vec2(whole.max.x, hole.min.y)},
                           {Vec2(whole.min.x, hole.max.y), whole.max},
                           {Vec2(whole.min.x, hole.min.y), Vec2(hole.min.x, hole.max.y)},
                           {Vec2(hole.max.x, hole.min.y), Vec2(whole.max.x, hole.max.y)}};
    for (size_t i = 0; i < panels.size(); ++i) {
        const Vec2 size = around[i].Size();
        // A panel of no width would be given its picture's own size.
        panels[i]->SetActive(size.x > 0 && size.y > 0);
        if (!panels[i]->IsActive()) continue;
        Widget::Of(*panels[i]).SetSize(size);
        panels[i]->SetLocalPosition(Vec3(around[i].Centre(), 0));
    }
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
    const Rect onScreen = screen.ScreenRect();
    const float pixelsPerUnit = onScreen.Size().y / screen.Size().y;
    // The note stays at the foot of the screen unless it would cover the ring there: lifted, it lies over the tabs
    // and headings at the top.
    const float ringBottom =
        spot.y -
        (_highlight && _highlight->IsActive() ? Widget::Of(*_highlight).Size().y * _highlight->LocalScale().y / 2 : 0) *
            pixelsPerUnit;
    const float restingTop = box.ScreenRect().max.y - box.Offset().y * pixelsPerUnit;
    if (spot.y >= onScreen.Centre().y || ringBottom >= restingTop + kNoteMargin * pixelsPerUnit)
        return box.SetOffset(Vec2(0));
    // Up to just below the top bar, which the tour points at only from the lower half's side.
    float lift = screen.Size().y - box.Size().y - 2 * kNoteMargin - kTopBar;
    // An achievement is announced over the top bar's edge: for its few seconds the note waits just below it, where
    // it can still be read.
    if (Object* const notice = _achievementNotice ? _achievementNotice->Showing() : nullptr) {
        const float noticeBottom = (Widget::Of(*notice).ScreenRect().min.y - onScreen.min.y) / pixelsPerUnit;
        lift = std::min(lift, noticeBottom - kNoteMargin / 2 - box.Size().y - kNoteMargin);
    }
    box.SetOffset(Vec2(0, lift));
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
