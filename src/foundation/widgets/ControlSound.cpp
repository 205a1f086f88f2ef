/*
 * Subscribes a player for the configured sound to the control's use event on creation; without a
 * control or a sound it subscribes nothing.
 */
#include "foundation/widgets/ControlSound.h"

#include "engine/ui/Control.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void ControlSound::OnCreate() {
    Control* const control = Owner().Get<Control>();
    if (control && _sound) control->onUsed.Add(this, [this] { AudioManager::Instance().PlaySound(*_sound); });
}

}  // namespace Velmora
