#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "items/rules/InventorySaveData.h"

namespace Velmora::Engine {
class GesturePattern;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class ComboAction;

struct GunshotBalanceData {
    VELMORA_FIELDS(_comboName, _durabilityBreak, _damageMultiplier)

    std::string _comboName;
    /// What one shot takes off a piece of armour.
    int _durabilityBreak = 1;
    int _damageMultiplier = 100;  // percent of the gun's damage
};

struct CriticalBalanceData {
    VELMORA_FIELDS(_comboName, _damageMultiplier)

    std::string _comboName;
    int _damageMultiplier = 200;  // percent of the sword's damage, for both hits together
};

/// A row per level of each kind of card, level 1 first.
struct ComboBalance {
    VELMORA_FIELDS(_gunshotLevels, _criticalLevels)

    std::vector<GunshotBalanceData> _gunshotLevels;
    std::vector<CriticalBalanceData> _criticalLevels;
};

/// A special attack, fired by drawing its pattern. All cards of one kind unlock and rise in level together.
class ComboCard : public Asset {
public:
    ComboID ID() const { return _saveData._comboID; }
    int Rank() const { return _saveData._level; }
    /// Takes that level, from 1, and its row of the balance.
    virtual void SetRank(int rank, const ComboBalance& balance) = 0;

    VELMORA_FIELDS(_pattern, _action, _comboSprite, _comboPatternSprite, _comboPatternSpriteCombat, _displayName)

    GesturePattern* _pattern = nullptr;
    ComboAction* _action = nullptr;
    const Sprite* _comboSprite = nullptr;
    /// The pattern as the menus show it, and as the hint in a fight does.
    const Sprite* _comboPatternSprite = nullptr;
    const Sprite* _comboPatternSpriteCombat = nullptr;
    std::string _displayName;

protected:
    explicit ComboCard(ComboID id) : _saveData{id, 0} {}

    ComboSaveData _saveData;
};

class GunshotCard final : public ComboCard {
public:
    GunshotCard() : ComboCard(ComboID::Gunshot) {}

    void SetRank(int rank, const ComboBalance& balance) override {
        LevelData = balance._gunshotLevels.at(rank - 1);
        _saveData._level = rank;
    }

    GunshotBalanceData LevelData;
};

class CriticalCard final : public ComboCard {
public:
    CriticalCard() : ComboCard(ComboID::Critical) {}

    void SetRank(int rank, const ComboBalance& balance) override {
        LevelData = balance._criticalLevels.at(rank - 1);
        _saveData._level = rank;
    }

    CriticalBalanceData LevelData;
};

}  // namespace Velmora
