/*
 * Gives identifiers to the object tags, so that a mistyped tag in code stops the build instead of
 * silently matching no object. The texts are still plain strings: the compiler cannot tell whether
 * the content has such a tag, and a changed text has to be changed there too. Several names, such
 * as Player, Ground and Fog, are also in Layers, where they are a LayerClass and not a text; an
 * object's tag and its layer are separate things.
 */
#pragma once

#include <string_view>

// The object tags of content/Layers.json.
namespace Velmora::Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view Enemy = "Enemy";
// These three are the only tags whose text differs from the identifier, by an underscore: EnemyLeg
// is "Enemy_Leg".
inline constexpr std::string_view EnemyLeg = "Enemy_Leg";
inline constexpr std::string_view EnemyBody = "Enemy_Body";
inline constexpr std::string_view EnemyHead = "Enemy_Head";
// A different tag from Water further down; the double t is part of the text, so neither matches
// the other.
inline constexpr std::string_view Watter = "Watter";
inline constexpr std::string_view Port = "Port";
inline constexpr std::string_view Interactable = "Interactable";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view StaticInteractable = "StaticInteractable";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view WallDestructible = "WallDestructible";
inline constexpr std::string_view Start = "Start";
inline constexpr std::string_view End = "End";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view InteractableClose = "InteractableClose";
inline constexpr std::string_view InteractableRange = "InteractableRange";
inline constexpr std::string_view Fog = "Fog";
inline constexpr std::string_view Slot = "Slot";
inline constexpr std::string_view MarketPlace = "MarketPlace";
inline constexpr std::string_view DescriptionPort = "DescriptionPort";
inline constexpr std::string_view ColliderFog = "ColliderFog";
inline constexpr std::string_view Inventory = "Inventory";
inline constexpr std::string_view Encounter = "Encounter";
inline constexpr std::string_view PathWorldMap = "PathWorldMap";
inline constexpr std::string_view Panel = "Panel";
inline constexpr std::string_view Action = "Action";
inline constexpr std::string_view AutoCrouch = "AutoCrouch";
inline constexpr std::string_view Ragdoll = "Ragdoll";
inline constexpr std::string_view IgnoreRagdoll = "IgnoreRagdoll";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view Dirt = "Dirt";
inline constexpr std::string_view Wood = "Wood";
inline constexpr std::string_view Metal = "Metal";
inline constexpr std::string_view Concrete = "Concrete";
inline constexpr std::string_view Glass = "Glass";
// Shares its name with the class Velmora::Item. Write Tags::Item in full: with a using-directive
// for Tags inside Velmora, a plain Item would be ambiguous wherever both are declared.
inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view LadderTrigger = "LadderTrigger";
inline constexpr std::string_view Cover = "Cover";
inline constexpr std::string_view ExitWater = "ExitWater";
inline constexpr std::string_view Barrel = "Barrel";
inline constexpr std::string_view FreeClimb = "FreeClimb";
inline constexpr std::string_view ClimbDirection = "ClimbDirection";
inline constexpr std::string_view Zipline = "Zipline";
inline constexpr std::string_view PlayerUI = "PlayerUI";
inline constexpr std::string_view Weapon = "Weapon";
inline constexpr std::string_view PushTrigger = "PushTrigger";
inline constexpr std::string_view NPC = "NPC";
inline constexpr std::string_view SwingingLog = "SwingingLog";

}  // namespace Velmora::Tags
