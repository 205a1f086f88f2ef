/*
 * Lets code refer to a physics layer by a named constant and get its index or its mask from it. A
 * constant holds only the name; the index is looked up at each call, so the constants themselves
 * need no layer table to be built.
 */
#pragma once

#include <string_view>

#include "engine/scene/LayerMask.h"

// The physics layers of content/Layers.json.
namespace Velmora::Layers {

struct LayerClass {
    /// -1 if the layer table has no such name.
    int Id() const { return LayerNamed(Name); }
    LayerMask Id_Bitwise() const { return LayerMask::Of(Id()); }

    // The constants below set this member by position, as in Default{"Default"}, so it has to stay
    // the first one.
    std::string_view Name;
};

// The order of these constants means nothing, since the index comes from the name; the text has to
// match the table exactly.
inline constexpr LayerClass Default{"Default"};
inline constexpr LayerClass TransparentFX{"TransparentFX"};
inline constexpr LayerClass IgnoreRaycast{"IgnoreRaycast"};
inline constexpr LayerClass Water{"Water"};
inline constexpr LayerClass UI{"UI"};
inline constexpr LayerClass Player{"Player"};
inline constexpr LayerClass Map{"Map"};
inline constexpr LayerClass IgnoreRayMap{"IgnoreRayMap"};
inline constexpr LayerClass IgnorePlayer{"IgnorePlayer"};
inline constexpr LayerClass Interactable{"Interactable"};
inline constexpr LayerClass CrateBlocker{"CrateBlocker"};
inline constexpr LayerClass Crate{"Crate"};
inline constexpr LayerClass Environment{"Environment"};
inline constexpr LayerClass Pickups{"Pickups"};
inline constexpr LayerClass Fog{"Fog"};
inline constexpr LayerClass Ground{"Ground"};
inline constexpr LayerClass PortsMenuUI{"PortsMenuUI"};
inline constexpr LayerClass EncounterPanels{"EncounterPanels"};
inline constexpr LayerClass PostProcessing{"PostProcessing"};
inline constexpr LayerClass CompanionUI{"CompanionUI"};
inline constexpr LayerClass Triggers{"Triggers"};
inline constexpr LayerClass StopMove{"StopMove"};
inline constexpr LayerClass Action{"Action"};
inline constexpr LayerClass HeadTrack{"HeadTrack"};
inline constexpr LayerClass BodyPart{"BodyPart"};

}  // namespace Velmora::Layers
