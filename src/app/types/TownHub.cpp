#include "app/GameTypes.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelView.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"
#include "ship/view/GenerateShipGameobject.h"
#include "ship/view/SailObject.h"
#include "town/hub/AlertPanelUI.h"
#include "town/hub/BuildingClick.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraInterpolator.h"
#include "town/hub/CameraMovingAim.h"
#include "town/hub/CameraTownReveal.h"
#include "town/hub/MainMenuUI.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {

void InstallTownHub(Types& types) {
    types.Add<BuildingClick, GeneralUI, AlertPanelUI, MainMenuUI>();
    types
        .Add<CameraControllerElements, CameraMovingAim, CameraInterpolator, CameraTownReveal, TownTransactionHandler>();
    types.Add<GenerateShipGameobject, ShipCoreObject, SailObject>();
}

}  // namespace Velmora
