#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/Namespace.h"
#include "engine/data/Json.h"

namespace Velmora::Engine {

struct AnalyticsParameter {
    std::string_view name;
    Json value;
};

/// Where the events that describe how the game is played go.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) = 0;
};

namespace Analytics {

// The service's predefined names.
inline constexpr std::string_view kEventScore = "score";
inline constexpr std::string_view kEventLevelUp = "upgraded";
inline constexpr std::string_view kEventLevelEnd = "level_finished";
inline constexpr std::string_view kEventSelectItem = "item_chosen";
inline constexpr std::string_view kEventSelectContent = "content_chosen";
inline constexpr std::string_view kEventTutorialComplete = "tutorial_finished";
inline constexpr std::string_view kParameterCharacter = "character";
inline constexpr std::string_view kParameterContentType = "kind";
inline constexpr std::string_view kParameterItemName = "item";
inline constexpr std::string_view kParameterItemId = "item_id";
inline constexpr std::string_view kParameterLevel = "level";
inline constexpr std::string_view kParameterLocation = "location";
inline constexpr std::string_view kParameterScore = "score";
inline constexpr std::string_view kParameterTravelClass = "travel";
inline constexpr std::string_view kParameterValue = "value";

/// The size at which analytics.jsonl in the data folder becomes analytics.old.jsonl, replacing the one before.
inline constexpr size_t kFileLimit = size_t{128} * 1024;

/// `Analytics::LogEvent(Analytics::kEventScore, {{Analytics::kParameterLevel, days}})`. Never fails.
void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters = {});

}  // namespace Analytics
}  // namespace Velmora::Engine
