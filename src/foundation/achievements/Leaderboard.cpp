/*
 * Peeks into each save slot, sorts the saves found by gold and fills the rows from the top; empty
 * slots take no place.
 */
#include "foundation/achievements/Leaderboard.h"

#include <map>

#include "engine/ui/Label.h"
#include "foundation/save/GameManager.h"

namespace Velmora {
namespace {

void Fill(const Leaderboard::Row& row, const PlayerProgress& progress) {
    const ShipData& ship = progress._shipProgress;
    row.root->SetActive(true);
    row.captain->SetLiteralText(progress._playerName);
    row.ship->SetLiteralText(ship._shipName);
    row.days->SetText(fmt::format("Day {}", ship._days));
    row.gold->SetText(std::to_string(ship._gold));
}

}  // namespace

void Leaderboard::OnEnable() {
    // Sorted richest first. A multimap keeps captains with equal gold, in slot order.
    std::multimap<int, PlayerProgress, std::greater<>> ranking;
    for (int slot = 0; slot < SlotFile::kSlotCount; ++slot)
        if (const auto progress = GameManager::Instance()->PeekSlot(SlotFile::Name(slot)))
            ranking.emplace(progress->_shipProgress._gold, *progress);

    // Hiding all rows first keeps those without a save out of sight, as Fill shows only its own.
    for (const Row& row : _rows) row.root->SetActive(false);
    for (size_t place = 0; const auto& [gold, progress] : ranking) Fill(_rows.at(place++), progress);
    _emptyNote->SetActive(ranking.empty());
}

}  // namespace Velmora
