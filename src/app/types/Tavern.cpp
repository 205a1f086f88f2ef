#include "app/GameTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "town/story/IlustrationSelector.h"
#include "town/story/StoryController.h"
#include "town/story/StoryMissionFinish.h"

namespace Velmora {

void InstallTavern(Types& types) {
    types.Add<StoryController, IlustrationSelector, StoryMissionFinish>();
}

}  // namespace Velmora
