/*
 * Names the kinds of attacks, combos and fighters that the combat rules share.
 */
#pragma once

namespace Velmora {

// The order matters: PlayAttackSound adds the value to the slash's tag, so `ThrustWithStep` plays
// the tag two places on.
enum class AttackType { Slash, Thrust, ThrustWithStep };

// AIAttackSpamLearning uses the value as an index into three lessons, so another height needs a
// larger array there.
enum class AttackPosition { Legs, Torso, Head };

enum class ComboID { None, Gunshot, Critical };

enum class EnemyType { Pirate, Colonist };

enum class PirateType {
    Pirate_a1,
    Pirate_a2,
    Pirate_a3,
    Pirate_a4,
    Pirate_a5,
    Pirate_b1,
    Pirate_b2,
    Pirate_b3,
    Pirate_b4,
    Pirate_b5,
    Pirate_c1,
    Pirate_c2,
    Pirate_c3,
    Pirate_c4,
    Pirate_c5,
    Pirate_d1,
    Pirate_d2,
    Pirate_d3,
    Pirate_d4,
    Pirate_d5,
    Pirate_d6,
    Pirate_boss_1,
    Pirate_boss_2,
    Pirate_boss_3,
};

enum class ColonistType {
    Colonist_a1,
    Colonist_a2,
    Colonist_a3,
    Colonist_a4,
    Colonist_b1,
    Colonist_b2,
    Colonist_b3,
    Colonist_b4,
    Colonist_c1,
    Colonist_c2,
    Colonist_c3,
    Colonist_boss,
};

}  // namespace Velmora
