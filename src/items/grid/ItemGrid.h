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

/// The strip of a detail view, one cell per item, with a frame on the cell whose item is shown.
namespace ItemStrip {

/// Empties the strip and forgets the framed cell.
void Clear(Object& container, Object*& framed);
/// Appends a cell, named for its place.
ItemSlot& Add(const Template& cell, Object& container, int index);
/// Moves the frame onto `slot`.
void Frame(Object*& framed, ItemSlot& slot);

}  // namespace ItemStrip

}  // namespace Velmora
