/*
 * Registers the journal's classes on their own, without the tutorial classes that
 * InstallGuideScreens lists beside them.
 */
#include "app/GameTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "town/journal/ChapterUI.h"
#include "town/journal/JournalUI.h"

namespace Velmora {

void InstallJournal(Types& types) {
    types.Add<JournalUI, ChapterUI>();
}

}  // namespace Velmora
