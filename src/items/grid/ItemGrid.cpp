#include "items/grid/ItemGrid.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "items/grid/ItemSlot.h"

namespace Velmora {

std::vector<ItemSlot*> ItemGrid::Build(Object& container, int owned, int total,
                                       const std::function<void(ItemSlot&, int)>& fill) const {
    // Old rows go at the end of the frame, so the new ones are counted from behind them.
    for (Object* old : container.Children()) {
        old->SetActive(false);
        old->Destroy();
    }
    total = std::max(total, owned);
    std::vector<Object*> rows;
    for (int index = 0; index < total / kRowLength + 1; ++index) {
        rows.push_back(&Instantiate(row, &container));
        rows.back()->SetName(fmt::format("Row{}", index));
    }

    std::vector<ItemSlot*> cells;
    int cell = 0;
    for (; cell < owned; ++cell) {
        Object& object = Instantiate(ownedCell, rows[cell / kRowLength]);
        // Named for its place, so that a cell can be told from its neighbours.
        object.SetName(fmt::format("Item{}", cell));
        ItemSlot* slot = object.Get<ItemSlot>();
        fill(*slot, cell);
        cells.push_back(slot);
    }
    for (; cell < total; ++cell) Instantiate(lockedCell, rows[cell / kRowLength]);
    // The last row is filled out with blanks, so that every row reads as four.
    for (int blank = 0; blank < kRowLength - total % kRowLength; ++blank) Instantiate(emptyCell, rows.back());
    return cells;
}

namespace ItemStrip {

void Clear(Object& container, Object*& framed) {
    for (Object* old : container.Children()) {
        old->SetActive(false);
        old->Destroy();
    }
    framed = nullptr;
}

ItemSlot& Add(const Template& cell, Object& container, int index) {
    Object& object = Instantiate(&cell, &container);
    object.SetName(fmt::format("Strip{}", index));
    return *object.Get<ItemSlot>();
}

void Frame(Object*& framed, ItemSlot& slot) {
    if (framed) framed->SetActive(false);
    framed = &slot.AdditionalImage();
    framed->SetActive(true);
}

}  // namespace ItemStrip

}  // namespace Velmora
