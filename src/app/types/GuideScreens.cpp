/*
 * Registers the journal, the mission guide and the tutorial's screens and helpers.
 * TutorialOverlayWrapper and BuildingClickActions, whose headers are included here, aren't added
 * by this list: InstallQuestRules does that, and InstallGame runs it earlier.
 */
#include "app/GameTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "town/guide/TutorialMissionUI.h"
#include "town/hub/GeneralUI.h"
#include "town/journal/ChapterUI.h"
#include "town/journal/JournalUI.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "town/tutorial/TutorialActivator.h"
#include "town/tutorial/TutorialHighlighter.h"
#include "town/tutorial/TutorialRegister.h"
#include "town/tutorial/WelcomeWindowUI.h"

namespace Velmora {

void InstallGuideScreens(Types& types) {
    types.Add<JournalUI, ChapterUI, TutorialMissionUI, TutorialMissionSlot, WelcomeWindowUI, TutorialHighlighter,
              TutorialRegister, TutorialActivator>();
}

}  // namespace Velmora
