#pragma once

#include "beatemup/level/rules/GameViewSection.h"
#include "engine/core/Event.h"
#include "engine/core/Globals.h"

namespace Velmora {

class PlayerBeatemupController;

/// Switches a level between platforming and combat.
class GameInterfaceConfig {
public:
    /// Changes the music and the player's controls, then tells the displays.
    static void SetGameSection_Beatemup(GameViewSection newGameSection);
    /// Null outside a level.
    static PlayerBeatemupController* Player();

    /// Raised on every switch, with whether a fight starts.
    static inline const PerGame<Event<bool>> _onBeatemupViewUpdate;

private:
    static inline const PerGame<Ref<PlayerBeatemupController>> _player;
};

}  // namespace Velmora
