#pragma once

#include <utility>

#include "engine/data/Fields.h"

namespace Velmora {

/// The two halves of one thing: what a save file keeps of it, and what the balance says of it.
template <class TSaveData, class TBalanceData>
struct ObjectData {
    ObjectData() = default;
    ObjectData(TSaveData saveData, TBalanceData balanceData)
        : _save(std::move(saveData)), _balance(std::move(balanceData)) {}

    VELMORA_FIELDS(_save, _balance)

    TSaveData _save{};
    TBalanceData _balance{};
};

/// A saved half that is only an id.
template <class TEnum>
struct SaveData {
    TEnum ID() const { return _id; }

    VELMORA_FIELDS(_id)

    TEnum _id{};
};

}  // namespace Velmora
