#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Label;
}  // namespace Velmora::Engine

namespace Velmora {

class ShipModule;
class TutorialOverlayWrapper;
struct TutorialScreen;

/// The tutorial's pointer: it shows the registered screen whose number is the ship's step followed by its checkpoint,
/// moves on when the player does what that screen asks, and ends the tutorial at `_lastCheckpoint`.
class TutorialHighlighter final : public Component {
public:
    static constexpr const char* kSceneName = "TutorialOverlay";

    /// Lays the overlay over the current scene unless it is there or on its way: two overlays would count every report
    /// twice.
    static void LoadOverlay();

    std::shared_ptr<TutorialScreen> ObtainTutorialScreen();
    int GetCurrentTutorialScreenId() const;
    void OnCheckpointCompleted(int id);
    void OnStepCompletedAction();
    void SetEnabledState(bool newState);
    void CheckEndTutorial();
    void SetHighlightTransform(Vec2 newPosition);

    const std::shared_ptr<TutorialScreen>& CurrentTutorialScreen() const { return _currentTutorialScreen; }
    void SetCurrentTutorialScreen(std::shared_ptr<TutorialScreen> screen);

    VELMORA_FIELDS(_parent, _highlight, _wrapper, _message, _nextCheckpoint, _raycasterBlocker, _blockTap, _arrow,
                   _lastCheckpoint, _lastStep)

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnStep() override;
    void NextCheckpointAction();
    void EndTutorial();
    /// Puts the note at the top of the screen while the spot is in its lower half.
    void KeepNoteClear(Vec2 spot);
    void PlaceArrow(Vec2 spot);
    void ShowRing(bool shown);

    Ref<Object> _parent, _highlight;
    TutorialOverlayWrapper* _wrapper = nullptr;
    Ref<Label> _message;
    Ref<Button> _nextCheckpoint;
    Ref<Object> _raycasterBlocker, _blockTap, _arrow;
    int _lastCheckpoint = 0;
    /// A step that a way out of the tavern or the dock pushes past this one ends the tour too, since no screen of it
    /// would ever be shown and the top bar would stay locked. 0 leaves only `_lastCheckpoint`.
    int _lastStep = 0;
    std::shared_ptr<TutorialScreen> _currentTutorialScreen;
    bool _isEnabled = false;
    ShipModule* _ship = nullptr;
};

}  // namespace Velmora
