#include "worldmap/rules/SO_Fog.h"

#include <algorithm>

#include "worldmap/rules/SO_FogBalance.h"

namespace Velmora {

void SO_Fog::LoadDataFromBalance() {
    const std::vector<FogData>& start = _fogBalanceData->balance._fog;
    if (fogPieces.empty() || start.size() < fogPieces.size())
        throw Error("{} needs pieces, and an entry in its balance for each", AssetName());
    for (size_t i = 0; i < fogPieces.size(); ++i) fogPieces[i]->_fogData = start[i];
    fogPieces.front()->_fogData._unlocked = true;
    _tutorialFinish = false;
}

}  // namespace Velmora
