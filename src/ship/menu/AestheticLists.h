#pragma once

#include <string_view>
#include <vector>

#include "ship/rules/cosmetics/CosmeticIds.h"

namespace Velmora::Engine {
class DollyTrack;
class EventChannel;
class Object;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraControllerElements;
class Item;
struct ShipAestheticsLists;

/// What the paint tab and the looks screen share about the ship's look lists.
namespace AestheticLists {

/// The analytics event of a look taken or tried on.
inline constexpr std::string_view kAnalyticsEvent = "Ship_Aesthetic";

/// The seven lists. The crest and the railing are chosen in two steps, the thing and then its colour.
enum class List { SailColor, CrestColor, HullColor, RailingColor, SailCrest, Figurehead, RailingType };

/// The events by which a scene's ship shows a part's new look.
struct Channels {
    Engine::EventChannel *updateCrest, *updateCrestColor, *hullColor, *railingColor, *figureheadColor, *railingType;
};

/// What a list holds, the event that shows its choice, and where the camera goes to watch it.
struct ListRule {
    const char* title;
    /// For a colour; empty otherwise.
    std::string_view part;
    AestheticType type;
    Engine::EventChannel* channel;
    bool lowersFrontalSail;
    Engine::DollyTrack* track;
    Engine::Object* aim;
};

ListRule Rule(List list, const Channels& channels, const CameraControllerElements& camera);

/// A list's channel may be left unset in a scene that has no ship to show it.
void Raise(Engine::EventChannel* channel);
/// The type's name as analytics spells it.
const char* TypeName(AestheticType type);
/// The owned items of a list: the crests, figureheads or railings for those types, and otherwise the colours that may
/// go on `part`.
std::vector<Item*> Owned(const ShipAestheticsLists& owned, AestheticType type, std::string_view part);

}  // namespace AestheticLists
}  // namespace Velmora
