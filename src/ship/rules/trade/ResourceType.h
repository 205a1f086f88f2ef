#pragma once

#include <array>

namespace Velmora {

/// The names are also what the player reads.
enum class ResourceType { None, Wood, Wheat, Fruit, Cloth, Iron, Sugar, Tools, Rope, Honey, Gems };

enum class ResourceRarity { None, Common, Rare, Exotic };

/// Every market and price table lists the goods in this order.
inline constexpr std::array kGoods = {
    ResourceType::Wood,  ResourceType::Wheat, ResourceType::Fruit, ResourceType::Cloth, ResourceType::Iron,
    ResourceType::Sugar, ResourceType::Tools, ResourceType::Rope,  ResourceType::Honey, ResourceType::Gems,
};

}  // namespace Velmora
