#pragma once

#include <string_view>
#include <vector>

#include "ship/rules/cosmetics/CosmeticIds.h"

namespace Velmora::Engine {
class EventChannel;
}  // namespace Velmora::Engine

namespace Velmora {

class Item;
struct ShipAestheticsLists;

/// What the paint tab and the looks screen share about the ship's look lists.
namespace AestheticLists {

/// The analytics event of a look taken or tried on.
inline constexpr std::string_view kAnalyticsEvent = "Ship_Aesthetic";

/// A list's channel may be left unset in a scene that has no ship to show it.
void Raise(Engine::EventChannel* channel);
/// The type's name as analytics spells it.
const char* TypeName(AestheticType type);
/// The owned items of a list: the crests, figureheads or railings for those types, and otherwise the colours that may
/// go on `part`.
std::vector<Item*> Owned(const ShipAestheticsLists& owned, AestheticType type, std::string_view part);

}  // namespace AestheticLists
}  // namespace Velmora
