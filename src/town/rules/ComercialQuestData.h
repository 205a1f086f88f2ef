#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace Velmora {

enum class PortNames;
enum class ResourceType;

/// A contract: bring goods to the port that asks for them, in time.
struct ComercialQuestData {
    static constexpr int kBonusGoldPercent = 40;
    static constexpr int _oneThird = 3;

    ComercialQuestData() = default;
    ComercialQuestData(std::string questName, PortNames currentPort, std::string currentPortName,
                       ResourceType resourceType, int desiredQuantity, int timeToComplete, int goldReward,
                       int startDate)
        : _questName(std::move(questName)),
          _currentPort(currentPort),
          _currentPortName(std::move(currentPortName)),
          _wantedResource(resourceType),
          _wantedQuantity(desiredQuantity),
          _timeToComplete(timeToComplete),
          _goldReward(goldReward),
          _bonusGold(goldReward * kBonusGoldPercent / 100),
          _bonusTimeForComplete(timeToComplete / _oneThird),
          _startDate(startDate),
          _endDate(startDate + timeToComplete) {}

    /// What delivering on that day pays.
    int PayOn(int day) const { return _goldReward + (day - _startDate <= _bonusTimeForComplete ? _bonusGold : 0); }

    bool operator==(const ComercialQuestData&) const = default;

    VELMORA_FIELDS(_questName, _currentPort, _currentPortName, _wantedResource, _wantedQuantity, _timeToComplete,
                   _goldReward, _bonusGold, _bonusTimeForComplete, _startDate, _endDate)

    /// The whole request, as the player reads it.
    std::string _questName;
    PortNames _currentPort{};
    std::string _currentPortName;
    ResourceType _wantedResource{};
    int _wantedQuantity = 0;
    int _timeToComplete = 0;
    int _goldReward = 0;
    int _bonusGold = 0;
    int _bonusTimeForComplete = 0;
    /// The days count from the offer, not from its acceptance.
    int _startDate = 0;
    /// The last day on which it is open.
    int _endDate = 0;
};

}  // namespace Velmora
