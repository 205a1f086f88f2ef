#pragma once

#include <variant>

#include "engine/core/Namespace.h"

namespace Velmora {

/// The names of all sounds. Each enumeration is a family, which decides the source that plays it.
struct AudioTags {
    enum class AmbientSounds {
        Login,
        Town_Pirate,
        World,
        Story,
        Beatemup_Fight_01,
        Beatemup_Fight_02,
        Beatemup_Fight_03,
        Beatemup_Platformer_CountrySide_01,
        Beatemup_Platformer_Port_01,
        Beatemup_Platformer_Port_02,
        Beatemup_Platformer_Plains_01,
        Beatemup_Platformer_Plains_02,
        Beatemup_Platformer_Beach,
        Beatemup_Platformer_Wind,
        Beatemup_Platformer_Jungle,
        Town_Colonists,
        ShipAmbient,
        World2
    };

    enum class PlayerSounds {
        Jump_1,
        Jump_2,
        Landing_Hard,
        Grunt_Barrel,
        PickupCoin,
        OpenChest,
        Sword_Equip,
        Sword_Unequip,
        Combo_BarFilled,
        Hit_1,
        Hit_2,
        Dead,
        Grunt_Block,
        Grunt_Slash,
        Grunt_Thrust,
        Grunt_ThrustWithStep,
        NoStamina,
        Crate_PushEnter,
        Crate_PushExit,
        Combo_Fail
    };

    enum class EnemySounds { Hit_1, Hit_2, Dead, Grunt_Block, Grunt_Slash, Grunt_Thrust, Grunt_ThrustWithStep };

    enum class SFXSounds {
        SwordAttack_Hit_Air_Slash,
        SwordAttack_Hit_Air_Thrust,
        SwordAttack_Hit_Air_ThrustWithStep,
        SwordAttack_Hit_Body_Slash,
        SwordAttack_Hit_Body_Thrust,
        SwordAttack_Hit_Body_ThrustWithStep,
        SwordAttack_Hit_Metal_Slash,
        SwordAttack_Hit_Metal_Thrust,
        SwordAttack_Hit_Metal_ThrustWithStep,
        SwordAttack_Hit_Sword_Slash,
        SwordAttack_Hit_Sword_Thrust,
        SwordAttack_Hit_Sword_ThrustWithStep,
        SwordAttack_Hit_Wood_Slash,
        SwordAttack_Hit_Wood_Thrust,
        Gunshot_Hit_Body,
        Gunshot_Hit_Metal,
        Gunshot_Hit_Wood,
        BreakBarrel,
        Arrow_Fly,
        Arrow_Hit_Body,
        Arrow_Hit_Wood,
        SpikeWall_Activate,
        KickCrate,
        RaiseSails,
        LowerSails,
        LeavePort,
        TravelShip,
        ReachPort,
        TrapTrigger_GettingNearTrap,
        Cripple_EnterState,
        Bleed_EnterState,
        Stun_EnterState,
        TrapCollision_SpikesLethal,
        Crate_Push
    };

    enum class NPCSounds { MarketPeople, TavernPeople, Parrot };

    enum class StoryMissions {
        IntroBegin,
        IntroEnd,
        RuinedCastleBegin,
        RuinedCasleEnd,
        BlackMarketBegin,
        BlackMarketEnd,
        ShipGraveyardBegin,
        ShipGraveyardEnd,
        PirateHideoutBegin,
        PirateHideoutEnd,
        ColonistMansionBegin,
        ColonistMansionEnd,
        MisfitsIslandBegin,
        MisfitsIslandEnd
    };

    enum class UISounds {
        ClickButton,
        ClickButton_2,
        TradeButton,
        RepairShipButton,
        TravelButton,
        QuestEndPanel,
        OpenJournal,
        ChangePageJournal,
        EquipButton,
        ForgeButton,
        SwooshUI,
        NewOrLoadSlotButton,
        EncounterPirate,
        EncounterDebris,
        EncounterStorm,
        TapTown,
        EnterTown,
        OpenMarketWorld,
        WarningTravel,
        OverviewShip,
        CargoShip,
        CommercialQuest,
        TutorialNotification,
        ComboPanel,
        BackButton,
        WorldMapButton,
        CloseJournal,
        TabJournal,
        OpenDock,
        DockRepairMenu,
        DockInfoMenu,
        OpenTavern,
        QuestsButtonMenu,
        QuestBrowse,
        StartQuest,
        CommercialQuestMenuBtn,
        AcceptCommercialQuest,
        RefuseCommercialQuest,
        CompleteCommercialQuset,
        RecruitMenuBtn,
        IncrementSound,
        RecruitBtn,
        StoryQuestMenuBtn,
        Tooltip,
        MarketWood,
        MarketWheat,
        MarketFruit,
        MarketCloth,
        MarketIron,
        MarketSugar,
        MarketTools,
        MarketRope,
        MarketHoney,
        MarketGems,
        BuyResource,
        SellResource,
        ShipClick,
        OverviewMenuBtn,
        RenameBtn,
        UpgradeMenuBtn,
        UpgradeCannons,
        UpgradeSails,
        UpgradeHull,
        UpgradeCrow,
        UpgradeHold,
        UpgradeBtn,
        AestheticMenuBtn,
        AestheticSails,
        AestheticCrest,
        AestheticHull,
        AestheticRailing,
        AestheticFigurehead,
        AestheticSelectItem,
        AestheticConfirmItem,
        CaptainQuarterMenuBtn,
        CaptainStats,
        CaptainSwords,
        CaptainGuns,
        CaptainOutfits,
        CaptainHats,
        CaptainCombo,
        CaptainBrowse,
        ForgeMenuBtn
    };
};

using AmbientSounds = AudioTags::AmbientSounds;
using PlayerSounds = AudioTags::PlayerSounds;
using EnemySounds = AudioTags::EnemySounds;
using SFXSounds = AudioTags::SFXSounds;
using NPCSounds = AudioTags::NPCSounds;
using UISounds = AudioTags::UISounds;
using StoryMissions = AudioTags::StoryMissions;

/// A sound of any family.
using AudioTag = std::variant<AmbientSounds, PlayerSounds, EnemySounds, SFXSounds, NPCSounds, UISounds, StoryMissions>;

}  // namespace Velmora
