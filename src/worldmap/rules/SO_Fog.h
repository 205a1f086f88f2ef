#pragma once

#include <vector>

#include "foundation/base/Singleton.h"
#include "worldmap/rules/FogData.h"
#include "worldmap/rules/ZoneEncountersData.h"

namespace Velmora {

enum class PortNames;
class SO_FogBalance;
class SO_Port;

/// One region of the map. Its ports cannot be reached until it opens.
class SO_FogPiece final : public Asset {
public:
    bool IsUnlocked() const { return _fogData._unlocked; }

    VELMORA_FIELDS(_zoneEncountersData, _ports, _group)

    /// Comes from the balance, then from the save.
    FogData _fogData;
    ZoneEncountersData _zoneEncountersData;
    std::vector<SO_Port*> _ports;
    /// No piece opens before all those of lower groups have.
    int _group = 0;
};

/// The fog over the world map, and the order in which it lifts.
class SO_Fog final : public Singleton_SO<SO_Fog> {
public:
    static constexpr int _kMaxGroupCount = 15;

    /// Puts the fog back as a new game finds it, with the first piece open.
    void LoadDataFromBalance();

    int CheckSectorsUnlocked() const;
    bool IsPortInUnlockedArea(PortNames portName) const;
    /// The easiest zone that still has a locked piece.
    MapPartDifficulty CurrentFogDifficultyZone() const;

    int PortCountWithLastQuestUncompleted() const;
    /// The locked pieces of the lowest group that has any.
    std::vector<SO_FogPiece*> GetCurrentUnlockablePieces() const;
    /// In percent: the fewer open ports have their last level left, the higher. Infinite when none has.
    float CalculateChanceForUnlockMapPiece() const;
    /// Opens one of the unlockable pieces, if there is any.
    void EliminateASection();

    VELMORA_FIELDS(_fogBalanceData, fogPieces)

    /// A piece has been opened in this game.
    bool _tutorialFinish = false;
    SO_FogBalance* _fogBalanceData = nullptr;
    /// Saves know the pieces by their place in this list.
    std::vector<SO_FogPiece*> fogPieces;
};

}  // namespace Velmora
