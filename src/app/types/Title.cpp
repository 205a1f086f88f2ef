/*
 * Registers the title scene's classes and the settings screens. InstallGame runs it after
 * InstallSaves, so GameManager and DataSceneManager are already in the same Types.
 */
#include "app/GameTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/effects/FeedbackSequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "foundation/base/DDOL.h"
#include "foundation/services/PopupWrapper.h"
#include "foundation/settings/LoginSettingsUI.h"
#include "foundation/settings/OptionsUI.h"
#include "foundation/settings/PhoneBackUI.h"
#include "foundation/settings/QualityAndMuteOptions.h"
#include "foundation/title/APKVersion.h"
#include "foundation/title/IntroSkip.h"
#include "foundation/title/LoginPlayRandomIdle.h"
#include "foundation/title/PlayerProgressManager.h"

namespace Velmora {

void InstallTitle(Types& types) {
    types.Add<PlayerProgressManager, IntroSkip, LoginPlayRandomIdle, APKVersion, DDOL>();
    // LoginSettingsUI and OptionsUI are separate screens with separate entries, so a new setting
    // may concern both.
    types.Add<QualityAndMuteOptions, LoginSettingsUI, OptionsUI, PhoneBackUI>();
}

}  // namespace Velmora
