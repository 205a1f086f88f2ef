#pragma once

// The ids of equipment. Saves hold their numbers, so new ones go at the end. There is no id for "nothing".
namespace Velmora {

enum class EquipmentType { Hat, Suit, Sword, Gun };

enum class Hats {
    PiratesShade,
    OlFaithful,
    Dustybrownhat,
    Admiralshat,
    TheGoldenCrown,
    RedVelvet,
    BucaneersFriend,
    OClover,
    CaptainsMark,
    WhitebeardsHat,
};

enum class Suits {
    Acolytesclothes,
    Luckypiraterags,
    OutlawRags,
    MerchantOutfit,
    CaptainsOutfit,
    DealmakersSuit,
    RedCoatUniform,
    WhitebeardsOutfit,
};

enum class Swords {
    RustyScimitar,
    BronzeSword,
    WasteOTIME,
    SilverSlasher,
    JadedIronCutlass,
    RustyPirateCutlass,
    IvoryCarvedCutlass,
    SmithsPride,
    FineBalancedlongsword,
    TidesRevenge,
    DuskBringer,
    NightsShadow,
    SteelCutlass,
    Heartbreaker,
    RoyalPeacekeeper,
    AdmiralsGold,
    Queenslayer,
    KrakensBane,
    KingsGuardian,
    EasternShiver,
    Afterglow,
    Candycane,
};

enum class Guns {
    Dustfilledmusket,
    FoolsGambit,
    RegularFlynt,
    WidowsLament,
    BrinysJustice,
    FreebootersDefence,
    MermaidsGuardian,
    CrimsonSeducer,
    Lightbringer,
    Sugar,
};

}  // namespace Velmora
