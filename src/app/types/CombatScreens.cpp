/*
 * Registers the classes for the fight's controls, its stats displays and the combos drawn as
 * gestures. InstallGame runs it right after InstallFighters, so the fighters' own classes are
 * already in the same Types.
 */
#include "app/GameTypes.h"
#include "beatemup/combat/combo/ComboActions.h"
#include "beatemup/combat/combo/ComboCardMenuUI.h"
#include "beatemup/combat/combo/ComboChargeSystem.h"
#include "beatemup/combat/combo/ComboDrawParticles.h"
#include "beatemup/combat/combo/ComboRecognizer.h"
#include "beatemup/combat/controls/AttackButton.h"
#include "beatemup/combat/controls/ComboDrawingMode.h"
#include "beatemup/combat/controls/PlayerCombatUI.h"
#include "beatemup/combat/hud/CharacterStatsUI.h"
#include "beatemup/combat/rules/ComboCard.h"
#include "beatemup/combat/rules/EnemyModule.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/gesture/DrawArea.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "foundation/widgets/ColorAnimator.h"

namespace Velmora {

void InstallCombatScreens(Types& types) {
    types.Add<PlayerCombatUI, AttackButton, ComboDrawingMode, PlayerStatsUI, EnemyStatsUI>();
    // A combo is split over two areas: GunshotAction and CriticalAction are added here,
    // GunshotCard and CriticalCard by InstallQuestRules. A new combo with both parts needs an
    // entry in each list.
    types.Add<GunshotAction, CriticalAction, ComboChargeSystem, ComboRecognizer, GesturePatternDraw_Velmora,
              ComboDrawParticles, ComboCardMenuUI>();
}

}  // namespace Velmora
