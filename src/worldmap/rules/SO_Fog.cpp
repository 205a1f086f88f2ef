/*
 * Tracks which pieces of the map are open and picks the next one to open. A new game copies the
 * starting states from the balance. After that, pieces open one at a time, at random within the
 * lowest group that still has a locked one, and the chance of it depends on the quests left in
 * open ports.
 */
#include "worldmap/rules/SO_Fog.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Random.h"
#include "ship/rules/ports/SO_Port.h"
#include "worldmap/rules/SO_FogBalance.h"

namespace Velmora {

void SO_Fog::LoadDataFromBalance() {
    const std::vector<FogData>& start = _fogBalanceData->balance._fog;
    // Checked before anything is written, so a bad setup leaves the pieces as they were. Spare
    // balance entries are ignored.
    if (fogPieces.empty() || start.size() < fogPieces.size())
        throw Error("{} needs pieces, and an entry in its balance for each", AssetName());
    // Each piece gets its own copy, so opening it later leaves the balance unchanged.
    for (size_t i = 0; i < fogPieces.size(); ++i) fogPieces[i]->_fogData = start[i];
    fogPieces.front()->_fogData._unlocked = true;
    _tutorialFinish = false;
}

int SO_Fog::CheckSectorsUnlocked() const {
    return static_cast<int>(std::ranges::count_if(fogPieces, &SO_FogPiece::IsUnlocked));
}

// The first piece that lists the port decides. A port in no piece counts as locked.
bool SO_Fog::IsPortInUnlockedArea(PortNames portName) const {
    for (const SO_FogPiece* piece : fogPieces)
        for (const SO_Port* port : piece->_ports)
            if (port->_portMapData.ID() == portName) return piece->IsUnlocked();
    return false;
}

MapPartDifficulty SO_Fog::CurrentFogDifficultyZone() const {
    for (const MapPartDifficulty zone : {MapPartDifficulty::DifficultyOne, MapPartDifficulty::DifficultyTwo})
        for (const SO_FogPiece* piece : fogPieces)
            if (!piece->IsUnlocked() && piece->_fogData._difficultyZone == zone) return zone;
    // Also the answer once every piece is open.
    return MapPartDifficulty::DifficultyThree;
}

int SO_Fog::PortCountWithLastQuestUncompleted() const {
    int count = 0;
    for (const SO_FogPiece* piece : fogPieces) {
        if (!piece->IsUnlocked()) continue;
        for (SO_Port* port : piece->_ports)
            if (port->_portMapData.QuestProgress().LastQuest() == QuestProgression::Uncompleted) ++count;
    }
    return count;
}

std::vector<SO_FogPiece*> SO_Fog::GetCurrentUnlockablePieces() const {
    std::vector<SO_FogPiece*> pieces;
    // Stops after the first group that yields a piece. Groups run from 0 to 14, so a piece
    // numbered outside that range is not offered.
    for (int group = 0; group < _kMaxGroupCount && pieces.empty(); ++group)
        for (SO_FogPiece* piece : fogPieces)
            if (!piece->IsUnlocked() && piece->_group == group) pieces.push_back(piece);
    return pieces;
}

float SO_Fog::CalculateChanceForUnlockMapPiece() const {
    if (GetCurrentUnlockablePieces().empty()) return 0;
    const int ports = PortCountWithLastQuestUncompleted();
    // Four such ports give 25, a single one gives 100.
    return ports == 0 ? std::numeric_limits<float>::infinity() : 100.0f / static_cast<float>(ports);
}

void SO_Fog::EliminateASection() {
    const std::vector<SO_FogPiece*> pieces = GetCurrentUnlockablePieces();
    if (pieces.empty()) return;
    // Set only when a piece really opens, hence after the empty check.
    _tutorialFinish = true;
    Random::Pick(pieces)->_fogData._unlocked = true;
}

}  // namespace Velmora
