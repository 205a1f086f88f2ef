#pragma once

namespace Velmora {

/// The side-scrolling levels, each a scene of its own.
enum class QuestIds {
    None,
    STORY_Intro,
    TAVERN_Combat01,
    STORY_ColonistBoss,
    TAVERN_PirateLevel01,
    TAVERN_Isles,
    TAVERN_Jungle,
    STORY_RuinedCastle,
    STORY_BlackMarket,
    STORY_ShipGraveyard,
    STORY_ColonistMansion,
    STORY_PirateHideout,
    STORY_MisfitsIsland,
    TAVERN_PirateBay,
    TAVERN_CountryRoad,
    TAVERN_SmallVillage,
};

enum class QuestDificulty { Easy, Medium, Hard };

}  // namespace Velmora
