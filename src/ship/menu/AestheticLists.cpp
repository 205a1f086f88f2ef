/*
 * Turns the choice of a list into what a screen needs to show it: heading, filter, event, sail
 * position and camera target. Callers pass the type and part that Rule gives on to Owned, which
 * picks the matching collection, and hand the rule's channel to Raise. A colour list has a part
 * key and type None; a list of things has a type and an empty part. Nothing is stored here between
 * calls, and tracks and aims are read afresh from the camera data.
 */
#include "ship/menu/AestheticLists.h"

#include "engine/scene/EventChannel.h"
#include "items/rules/OwnedLists.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "town/hub/CameraControllerElements.h"

namespace Velmora::AestheticLists {
namespace {

template <class T>
std::vector<Item*> AsItems(const std::vector<T*>& items) {
    // The iterators do not convert to Item*, so the braces pick the range constructor. Only
    // pointers are copied, in their old order, and T must be a complete type derived from Item.
    return {items.begin(), items.end()};
}

}  // namespace

// The returns fill ListRule by position, so their values must keep the order of its fields.
ListRule Rule(List list, const Channels& channels, const CameraControllerElements& camera) {
    const DollyPathClass& tracks = camera._dollyPathData;
    const TransformPathClass& aims = camera._transformPathData;
    switch (list) {
        case List::SailColor:
            return {"Sail color",
                    PartKey::kSail,
                    AestheticType::None,
                    channels.updateCrest,
                    true,
                    tracks._aestheticSailColorTrack,
                    aims._aestheticSailColorAim};
        // Uses the same track and aim as the crest itself, so the step from crest to colour keeps
        // the camera's path. The two railing lists are paired in the same way.
        case List::CrestColor:
            return {"Crest color",
                    PartKey::kCrest,
                    AestheticType::None,
                    channels.updateCrestColor,
                    true,
                    tracks._aestheticSailCrestTrack,
                    aims._aestheticSailCrestAim};
        case List::HullColor:
            return {"Hull color",
                    PartKey::kHull,
                    AestheticType::None,
                    channels.hullColor,
                    false,
                    tracks._aestheticHullColorTrack,
                    aims._aestheticHullColorAim};
        case List::RailingColor:
            return {"Railing color",
                    PartKey::kRailing,
                    AestheticType::None,
                    channels.railingColor,
                    false,
                    tracks._aestheticRailingTrack,
                    aims._aesthetiRailingAim};
        case List::SailCrest:
            return {"Sail crest",
                    {},
                    AestheticType::SailCrest,
                    channels.updateCrest,
                    true,
                    tracks._aestheticSailCrestTrack,
                    aims._aestheticSailCrestAim};
        case List::Figurehead:
            return {"Figurehead",
                    {},
                    AestheticType::Figurehead,
                    channels.figureheadColor,
                    false,
                    tracks._aestheticFigureheadTrack,
                    aims._aestheticFigureheadAim};
        case List::RailingType:
            return {"Railing type",          {},    AestheticType::Railing,
                    channels.railingType,    false, tracks._aestheticRailingTrack,
                    aims._aesthetiRailingAim};
    }
    // Reached only by a value outside the enum. SailColor has its own case above, so this call
    // goes just one level deep.
    return Rule(List::SailColor, channels, camera);
}

void Raise(Engine::EventChannel* channel) {
    if (channel) channel->Raise();
}

const char* TypeName(AestheticType type) {
    switch (type) {
        case AestheticType::None: return "None";
        case AestheticType::SailCrest: return "SailCrest";
        case AestheticType::Figurehead: return "Figurehead";
        case AestheticType::Railing: return "Railing";
        case AestheticType::Color: return "Color";
    }
    return "None";
}

std::vector<Item*> Owned(const ShipAestheticsLists& owned, AestheticType type, std::string_view part) {
    switch (type) {
        case AestheticType::SailCrest: return AsItems(owned._sailCrests);
        case AestheticType::Figurehead: return AsItems(owned._figurines);
        case AestheticType::Railing: return AsItems(owned._railings);
        // Colour lists carry type None, so they arrive here and `part` decides which colours come
        // back.
        default: return AsItems(owned.ExtractAllColors(part));
    }
}

}  // namespace Velmora::AestheticLists
