/*
 * Registers small reusable components that belong to no single screen, such as tooltips, messages,
 * glows, fades and aspect-ratio helpers. It also gives the loader one shorthand name for use in
 * content.
 */
#include "app/GameTypes.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/services/PopupWrapper.h"
#include "foundation/widgets/AspectRatio.h"
#include "foundation/widgets/AutoScrollview.h"
#include "foundation/widgets/CentralMessage.h"
#include "foundation/widgets/ColorAnimator.h"
#include "foundation/widgets/ControlSound.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "foundation/widgets/ImageEffects.h"
#include "foundation/widgets/IregularButton.h"
#include "foundation/widgets/MessagePopup.h"
#include "foundation/widgets/ObjectHelpers.h"
#include "foundation/widgets/ScreenFadeManager.h"
#include "foundation/widgets/SequenceGlowChanger.h"
#include "foundation/widgets/StatTooltip.h"

namespace Velmora {

void InstallCommonWidgets(Types& types) {
    types.Add<GeneralTooltip, StatTooltip, CentralMessage, MessagePopup, MessagePopupInstant, ScreenFadeManager>();
    types.Add<SequenceGlowChanger, GlowUiReciver, ColorAnimator, CutoutMask, SpriteOpacityChanger>();
    types.Add<IregularButton, AutoScrollview, ControlSound>();
    types.Add<CameraTrackBasedOnAspect, DirectResoloutionProportionScale, ScaleByAspectRatio>();
    // FollowPosition is the plain variant; FollowPositionFixedUpdate is a class of its own, added
    // by InstallLevels.
    types.Add<TimerEvent, RotateCharacter, FollowPosition, ObjectTapEventInvoker, PlayAnimationByIndex, BarrelPostioner,
              ComercialQNotificator>();
    // Lets clickSound stand for the sound field of a ControlSound. These are plain strings, so the
    // compiler doesn't notice when the class or field is renamed and this line isn't.
    types.AddShorthand("clickSound", {"ControlSound", "sound"});
}

}  // namespace Velmora
