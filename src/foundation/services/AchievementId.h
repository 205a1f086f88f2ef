/*
 * Lists the achievements as constants whose spelling is itself data: `PlayServices` passes
 * `EnumName(id)` to the service, and the start check looks for the same text in each catalogue.
 * Renaming a constant therefore needs the same change in the catalogue, and a new constant needs
 * an entry there. The `using enum` lets the rest of the namespace write the constants without
 * naming their type.
 */
#pragma once

namespace Velmora {

/// The service knows each achievement by the name of its constant.
enum class AchievementId {
    achievement_barque,
    achievement_blade_dancer,
    achievement_brawler,
    achievement_captain,
    achievement_cartographer,
    achievement_christmas_special,
    achievement_citizen,
    achievement_cloth_trader,
    achievement_dangerous_waters,
    achievement_dip_your_toes,
    achievement_fruit_trader,
    achievement_full_deck,
    achievement_gem_trader,
    achievement_hard_as_rock,
    achievement_hoarder,
    achievement_honey_trader,
    achievement_i_see_you,
    achievement_iron_trader,
    achievement_legend,
    achievement_lieutenant,
    achievement_looter,
    achievement_lucky_find,
    achievement_maiden_voyage,
    achievement_not_hungry_anymore,
    achievement_outside_the_box,
    achievement_quite_a_kick,
    achievement_rope_trader,
    achievement_sailor,
    achievement_scallywag,
    achievement_seen_it_all,
    achievement_small_world,
    achievement_sugarcane_trader,
    achievement_swashbuckler,
    achievement_that_was_scary,
    achievement_their_own_medicine,
    achievement_timber_trader,
    achievement_tools_trader,
    achievement_treasure_girl,
    achievement_trustworthy,
    achievement_vandal,
    achievement_whats_in_the_box,
    achievement_wheat_trader,
    achievement_wind_catcher,
};

using enum AchievementId;

}  // namespace Velmora
