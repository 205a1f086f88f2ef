/*
 * Copies four texts into numbered slots, then shows one in the tooltip panel by its number.
 */
#include "ship/market/MarketDisplay.h"

#include "engine/ui/Label.h"

void MarketDisplay::SetUpIndex() {
    indexedDescription[0] = regenResourceDescription;
    indexedDescription[1] = townCurrentDescription;
    indexedDescription[2] = shipNameDescription;
    indexedDescription[3] = townMaxDescription;
}

void MarketDisplay::LoadTooltip(int index) {
    // A negative index turns into a huge size_t, so at() throws.
    description->SetText(indexedDescription.at(static_cast<size_t>(index)));
    toolTipPanel->SetActive(true);
}

void MarketDisplay::DisableToolTop() {
    toolTipPanel->SetActive(false);
}
