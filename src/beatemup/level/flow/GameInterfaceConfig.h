#pragma once

#include "beatemup/level/rules/GameViewSection.h"
#include "engine/core/Event.h"
#include "engine/core/Globals.h"

namespace Velmora {

/// Switches a level between platforming and combat.
class GameInterfaceConfig {
public:
    static void SetGameSection_Beatemup(GameViewSection newGameSection) {
        _onBeatemupViewUpdate->Raise(newGameSection == GameViewSection::Combat);
    }

    /// Raised on every switch, with whether a fight starts.
    static inline const PerGame<Event<bool>> _onBeatemupViewUpdate;
};

}  // namespace Velmora
