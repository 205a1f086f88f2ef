/*
 * Each event is appended as one line of JSON to a file in the data folder, which is opened and
 * closed again for every event. When the file has reached its limit it is renamed, so no more than
 * two files are kept.
 */
#include "engine/services/Analytics.h"

#include <fstream>

#include "engine/core/Globals.h"
#include "engine/platform/Device.h"

namespace Velmora::Engine {
namespace {

/// A line of JSON for each event. An event that cannot be written is dropped: nothing depends on it.
class LocalAnalytics final : public AnalyticsService {
public:
    void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) override {
        Json event = Json::Object();
        event.Set("event", std::string(name));
        for (const auto& [key, value] : parameters) event.Set(key, value);

        // The size is checked before writing, so the last event may carry the file past the limit.
        MakeRoom();
        std::ofstream(_file, std::ios::app) << event.Dump() << '\n';
    }

private:
    void MakeRoom() const {
        // With an error code nothing is thrown: before the first event there is no file, and the
        // size check simply fails.
        std::error_code failure;
        const auto size = std::filesystem::file_size(_file, failure);
        if (!failure && size >= Analytics::kFileLimit)
            std::filesystem::rename(_file, Device::DataFolder() / "analytics.old.jsonl", failure);
    }

    Path _file = Device::DataFolder() / "analytics.jsonl";
};

}  // namespace

void Analytics::LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) {
    AnalyticsService& service = Global<LocalAnalytics>();
    service.LogEvent(name, parameters);
}

}  // namespace Velmora::Engine
