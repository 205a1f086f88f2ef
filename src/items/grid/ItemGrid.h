#pragma once

#include <functional>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {
class Object;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class ItemSlot;

/// The templates of a grid of items in rows of four: what is owned, a padlock for each of the rest, then blanks.
struct ItemGrid {
    static constexpr int kRowLength = 4;

    /// Rebuilds the grid below `container`, and calls `fill` on each owned cell with its index.
    /// `total` counts the owned and the locked cells. Returns the owned cells in order.
    std::vector<ItemSlot*> Build(Object& container, int owned, int total,
                                 const std::function<void(ItemSlot&, int)>& fill) const;

    const Template* row = nullptr;
    const Template* ownedCell = nullptr;
    const Template* lockedCell = nullptr;
    const Template* emptyCell = nullptr;
};

}  // namespace Velmora
