#pragma once

#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"

namespace Velmora {

/// The two ways in which a level ends.
class SO_GameOverUI final : public Asset {
public:
    void GameWin() const {
        if (_gameOverTemplate) Instantiate(_gameOverTemplate);
        _gameWinListener->Raise();
    }
    /// The player's body has hit the ground.
    void GameOver() const { _gameOverListener->Raise(); }

    VELMORA_FIELDS(_gameOverTemplate, _gameWinListener, _gameOverListener)
    VELMORA_HANDLERS(GameWin, GameOver)

private:
    /// The screen of a won level.
    const Template* _gameOverTemplate = nullptr;
    EventChannel* _gameWinListener = nullptr;
    EventChannel* _gameOverListener = nullptr;
};

}  // namespace Velmora
