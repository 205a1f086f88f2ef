/*
 * Copies ports and fog pieces between the live game and a save by their place in the list.
 * Reordering the live lists would therefore give saved entries to the wrong port or piece.
 * Validate must pass before LoadProgress, which indexes the live lists without a check.
 */
#include "foundation/save/PlayerProgress.h"

#include "foundation/save/Validation.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {

void WorldMapProgress::SaveProgress(const SO_WorldMapPortsBalance& map) {
    _ports.clear();
    for (const SO_Port* port : map._portsListData) _ports.push_back(port->_portMapData.CreateSaveData());
}

void WorldMapProgress::Validate(const SO_WorldMapPortsBalance& map) const {
    // Fewer ports than the game has are accepted, and the rest are left alone on loading; more
    // would run past the live list.
    RequireRange("the number of ports", std::ssize(_ports), 0, std::ssize(map._portsListData));
    for (const PortSaveData& port : _ports) port.Validate();
}

void WorldMapProgress::LoadProgress(SO_WorldMapPortsBalance& map) const {
    for (size_t i = 0; i < _ports.size(); ++i) map._portsListData[i]->_portMapData.LoadSaveData(_ports[i]);
    map.CompleteQuestStates();
}

void FogMapProgress::SaveProgress(const SO_Fog& fog) {
    _fogDatas.clear();
    // Clears the name in the new copy only, not in the live piece.
    for (const SO_FogPiece* piece : fog.fogPieces) _fogDatas.emplace_back(piece->_fogData).Name.clear();
    _tutorialFinish = fog._tutorialFinish;
}

void FogMapProgress::Validate(const SO_Fog& fog) const {
    RequireRange("the number of fog pieces", std::ssize(_fogDatas), 0, std::ssize(fog.fogPieces));
    for (const FogData& piece : _fogDatas) RequireKnown("a fog piece's zone", piece._difficultyZone);
}

void FogMapProgress::LoadProgress(SO_Fog& fog) const {
    fog._tutorialFinish = _tutorialFinish;
    for (size_t i = 0; i < _fogDatas.size(); ++i) fog.fogPieces[i]->_fogData = _fogDatas[i];
}

}  // namespace Velmora
