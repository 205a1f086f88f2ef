/*
 * Switches the level's music, the player's controls and the displays together when play moves
 * between platforming and combat. The platforming track depends on the current quest, while a
 * fight takes one of three at random. The player is looked up on demand and remembered in a
 * reference shared by all callers.
 */
#include "beatemup/level/flow/GameInterfaceConfig.h"

#include <array>
#include <map>

#include "beatemup/level/flow/PlayerBeatemupController.h"
#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/Stage.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

using enum AmbientSounds;

constexpr float kTrackFadeStep = 0.02f;
constexpr std::array kFightTracks{Beatemup_Fight_01, Beatemup_Fight_02, Beatemup_Fight_03};

const std::map<QuestIds, AmbientSounds> PlatformingAmbientSounds{
    {QuestIds::STORY_Intro, Beatemup_Platformer_Plains_01},
    {QuestIds::TAVERN_Combat01, Beatemup_Platformer_Plains_02},
    {QuestIds::TAVERN_PirateLevel01, Beatemup_Platformer_Beach},
    {QuestIds::TAVERN_Isles, Beatemup_Platformer_Beach},
    {QuestIds::TAVERN_Jungle, Beatemup_Platformer_Jungle},
    {QuestIds::STORY_RuinedCastle, Beatemup_Platformer_Plains_02},
    {QuestIds::STORY_BlackMarket, Beatemup_Platformer_Plains_02},
    {QuestIds::STORY_ShipGraveyard, Beatemup_Platformer_Beach},
    {QuestIds::STORY_ColonistMansion, Beatemup_Platformer_Port_02},
    {QuestIds::STORY_PirateHideout, Beatemup_Platformer_Wind},
    {QuestIds::STORY_MisfitsIsland, Beatemup_Platformer_CountrySide_01},
    {QuestIds::TAVERN_PirateBay, Beatemup_Platformer_Port_01},
    {QuestIds::TAVERN_CountryRoad, Beatemup_Platformer_Plains_01},
    {QuestIds::TAVERN_SmallVillage, Beatemup_Platformer_CountrySide_01},
};

// With no quest, or one missing from the map, the track of TAVERN_Combat01 is used. That entry
// must stay, since at() throws for a missing key.
AmbientSounds PlatformingTrack() {
    const QuestData* const quest = ShipModule::Current()._questManager->CurrentQuest;
    const bool hasOwnTrack = quest && PlatformingAmbientSounds.contains(quest->ID());
    return PlatformingAmbientSounds.at(hasOwnTrack ? quest->ID() : QuestIds::TAVERN_Combat01);
}

}  // namespace

void GameInterfaceConfig::SetGameSection_Beatemup(GameViewSection newGameSection) {
    // Any section other than Platformer gets fight music, though only Combat is announced as a
    // fight below.
    const bool isPlatforming = newGameSection == GameViewSection::Platformer;
    const AmbientSounds track = isPlatforming ? PlatformingTrack() : Random::Pick(kFightTracks);
    AudioManager::Instance().PlayAmbientSound(track, isPlatforming, kTrackFadeStep);
    // Without a player the music still changes and the event is still raised.
    if (PlayerBeatemupController* player = Player()) player->ChangeControls(newGameSection);
    // Raised last, so that its handlers find the controls already switched.
    _onBeatemupViewUpdate->Raise(newGameSection == GameViewSection::Combat);
}

PlayerBeatemupController* GameInterfaceConfig::Player() {
    // A failed search is not remembered, so the next call searches again.
    if (!*_player) *_player = FindComponent<PlayerBeatemupController>();
    return *_player;
}

}  // namespace Velmora
