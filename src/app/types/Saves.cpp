/*
 * Registers the save, scene data and service classes, adds the start checks, and hooks saving into
 * the frame loop.
 */
#include "app/GameTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/flow/LoadingTooltipDatas.h"
#include "foundation/save/GameManager.h"
#include "foundation/save/StartChecks.h"
#include "foundation/services/PlayServices.h"
#include "foundation/services/PopupWrapper.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {

void InstallSaves(Types& types) {
    types.Add<GameManager, SO_NewUser, DataSceneManager, SceneReference_SO, LoadingTooltipDatas>();
    types.Add<PlayServices, AchievementCatalogue, PopupWrapper>();
    AddStartChecks(Global<ContentChecks>());

    // Both instances are looked up on each run, and a missing one is skipped. The pending save is
    // written before the services are flushed.
    Global<FrameLoop>().On(Phase::Persist, [] {
        if (GameManager* manager = GameManager::Instance()) manager->WritePendingSave();
        if (PlayServices* services = PlayServices::Instance()) services->Flush();
    });
}

}  // namespace Velmora
