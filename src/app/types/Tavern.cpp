/*
 * Registers the tavern's quest screens, the story scenes and the commercial quest panels. The
 * quest data they deal with comes from InstallQuestRules, which InstallGame runs just before. The
 * tavern's recruiting submenu is not in these lists; InstallTownHub adds it.
 */
#include "app/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "items/grid/ItemSlot.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/GeneralUI.h"
#include "town/hub/QuestGiver.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "town/story/IlustrationSelector.h"
#include "town/story/StoryController.h"
#include "town/story/StoryMissionFinish.h"
#include "town/tavern/ComercialQuestPanel.h"
#include "town/tavern/QuestInfoPanel.h"
#include "town/tavern/QuestSlot.h"
#include "town/tavern/QuestTerms.h"
#include "town/tavern/RewardViewTavernUi.h"
#include "town/tavern/StoryQuestTavernUI.h"
#include "town/tavern/TavernUI.h"
#include "town/tavern/Tavern_QuestSubmenuUI.h"

namespace Velmora {

void InstallTavern(Types& types) {
    types.Add<TavernUI, Tavern_QuestSubmenuUI, QuestSlot, QuestInfoPanel, StoryQuestTavernUI>();
    types.Add<EnemyDifficultyBarUI, QuestPayUI, RewardViewTavernUi, ItemSlot>();
    types.Add<StoryController, IlustrationSelector, StoryMissionFinish>();
    // ComercialQNotificator, which has a similar name, is added by InstallCommonWidgets.
    types.Add<ComercialQuestPanel, QuestDeleveryUI, ComercialQuestAcceptUI, NPCImageInfoHandler>();
}

}  // namespace Velmora
