#pragma once

#include <string_view>

// The ids of ship cosmetics. Saves hold their numbers, so new ones go at the end.
namespace Velmora {

enum class AestheticColors { White, Black, Red, Green, Blue, Orange, Yellow, Gold, Lime, Purple, Teal };

enum class SailCrests {
    None,
    Spyglass,
    FleurdeLis,
    HooknSword,
    FierceBlades,
    PlunderAhead,
    FinSquad,
    Pumpkinhead,
    Anchor,
    CptSquidd,
    Smiley,
    Halfthefun,
    CptGrimmBones,
    Eagle,
    CommandingTrident,
    HerebePirates,
    ProudLion,
    ImperialSigil,
    CoatofArms,
    MarauderSeal,
    TheThing,
    LegendaryBeast,
    Saltandflynt,
    BluebloodSigil,
    NavigatorsCrest,
    CursedChest,
    AncientBeast,
    CandySkull,
    Snowflake,
};

enum class Figurines {
    None,
    LionImperial,
    LionGoldMane,
    OctupusRulerofDepths,
    OctopusCrushingTentacles,
    OctopusNightmare,
    WolfAlphaDire,
    WolfGrasslandsLurker,
    WolfPrairieHunter,
    WolfJadeManace,
    FishSpearheadedStrike,
    FishCarribeanTerror,
    FishOmenOfFortune,
    LadySeaEmpress,
    LadyDefenderofDepths,
    OctopusChristsmas,
};

enum class Railings { Default, Type1, Type2, Type3 };

enum class FigurineSkinsMainType { Fish, Lady, Wolf, Lion, Octopus };

enum class AestheticType { None, SailCrest, Figurehead, Railing, Color };

/// The four parts of the ship that can be painted.
namespace PartKey {
inline constexpr std::string_view kSail = "Sail";
inline constexpr std::string_view kCrest = "Crest";
inline constexpr std::string_view kHull = "Hull";
inline constexpr std::string_view kRailing = "Railing";
}  // namespace PartKey

}  // namespace Velmora
