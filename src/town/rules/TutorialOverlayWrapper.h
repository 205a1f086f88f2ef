#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/data/Asset.h"

namespace Velmora {

/// One thing that the tutorial points at.
struct TutorialScreen {
    /// The step's digits followed by the checkpoint's: step 9, checkpoint 12 is 912.
    int _id = 0;
    /// In pixels. Whoever registered the screen may keep moving it.
    Vec3 _position{0};
    std::string _message;
    /// It only informs, and is closed with the overlay's own button.
    bool _noAction = false;
    bool _finishStep = false;
    Vec2 _scaleFactor{1};
    /// Where the next step starts, if this screen finishes one.
    int _targetCheckpoint = 1;
    /// What it points at is on the screen; while it is not, the ring is not shown, only the note.
    bool _shown = true;
};

/// Where screens report what the player did, and where the tutorial's overlay finds what to point at.
class TutorialOverlayWrapper final : public Asset {
public:
    void AddNewTutorialScreen(std::shared_ptr<TutorialScreen> tutorialScreen) {
        _tutorialScreens.push_back(std::move(tutorialScreen));
    }
    /// The first with that number, or null.
    std::shared_ptr<TutorialScreen> GetTutorialScreen(int id) const {
        for (const auto& screen : _tutorialScreens)
            if (screen->_id == id) return screen;
        return nullptr;
    }
    void Clean() { _tutorialScreens.clear(); }

    Event<> _onStepCompleted;
    /// Raised with every screen number that an action may satisfy; the overlay heeds only the one it shows.
    Event<int> _onCheckpointCompleted;
    /// Switches the overlay on or off.
    Event<bool> _onStateChange;

private:
    std::vector<std::shared_ptr<TutorialScreen>> _tutorialScreens;
};

}  // namespace Velmora
