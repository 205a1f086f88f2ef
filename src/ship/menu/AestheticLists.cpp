#include "ship/menu/AestheticLists.h"

#include "engine/scene/EventChannel.h"
#include "items/rules/OwnedLists.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora::AestheticLists {
namespace {

template <class T>
std::vector<Item*> AsItems(const std::vector<T*>& items) {
    return {items.begin(), items.end()};
}

}  // namespace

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
        default: return AsItems(owned.ExtractAllColors(part));
    }
}

}  // namespace Velmora::AestheticLists
