/*
 * Registers the classes that make up a beat-em-up level: its flow and cameras, enemy spawning,
 * windows, traps, platforms, pickups and moving scenery. The player's movement and the interactive
 * objects come from InstallPlatforming, which runs just before. The fighters come from
 * InstallFighters, which runs later, so a level draws on all three installers.
 */
#include "app/GameTypes.h"
#include "beatemup/combat/rules/BattleModule.h"
#include "beatemup/combat/rules/CharacterDataModel.h"
#include "beatemup/combat/rules/EnemyModule.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "beatemup/level/arena/ArenaTriggers.h"
#include "beatemup/level/arena/EnemySidelineController.h"
#include "beatemup/level/arena/EnemySpawnpoint.h"
#include "beatemup/level/dressing/Atmosphere.h"
#include "beatemup/level/dressing/Motions.h"
#include "beatemup/level/flow/BarrelPlacer.h"
#include "beatemup/level/flow/LevelCameras.h"
#include "beatemup/level/flow/LevelOpening.h"
#include "beatemup/level/flow/PlayerBeatemupController.h"
#include "beatemup/level/flow/vGameController_Velmora.h"
#include "beatemup/level/menu/GameViewWindow.h"
#include "beatemup/level/menu/LevelEndView.h"
#include "beatemup/level/menu/RewardItemDetailedView.h"
#include "beatemup/level/pickups/FloatingText.h"
#include "beatemup/level/pickups/Pickups.h"
#include "beatemup/level/rules/QuestManager.h"
#include "beatemup/level/traps/Arrows.h"
#include "beatemup/level/traps/MovingTraps.h"
#include "beatemup/level/traps/Platforms.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/render/PointLight.h"
#include "engine/render/Sprite.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

void InstallLevels(Types& types) {
    // JournalSubchapterUnlocker is grouped with the level's flow, not with the journal's screens
    // in InstallGuideScreens.
    types.Add<PlayerBeatemupController, vGameController_Velmora, StoryQuestStartActions, JournalSubchapterUnlocker,
              BarrelPlacer>();
    types.Add<CameraManager, CameraStateChange, CombatLookAtPoint, LookAhead>();
    types.Add<LevelSpawnpoints, EnemySpawnpoint, EnemySpawnTrigger, EnemyAggro, EnemySidelineController>();
    types.Add<GenericWindows, GameViewWindow, ColledtedGoldDisplayer, LevelEndView, RewardItemDetailedView>();
    // Sounds have entries of their own: TrapTriggerSound is a class apart from TrapTrigger, and
    // registering one doesn't register the other.
    types.Add<DamagingCollider, TrapStationary, LethalCollider, SpikesLethalSound, TrapTrigger, TrapTriggerSound,
              TrapFiring, TrapProjectile, TrapSpringingSpikes, TrapSwingingLog>();
    types.Add<FallingPlatform, MovingPlatform, ObjectGravity>();
    types.Add<Coin, HpPickup, AmmoPickup, FloatingText, FloatingTextByDistance>();
    // FollowPositionFixedUpdate is not the FollowPosition that InstallCommonWidgets adds, so
    // neither entry can replace the other.
    types.Add<OnWaterFloatingObject, RotateOverVelocity, LookAt, LookAtMainCamera, FollowPositionFixedUpdate,
              AutoRotateZ, BackgroundFightingCharacters, LightIntensityChanger, ParticleSortingLayer, Sound3DAttacher,
              StartEventRaiser>();
}

}  // namespace Velmora
