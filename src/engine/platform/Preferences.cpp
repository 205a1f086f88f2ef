/*
 * Keeps the preferences as a JSON object in memory, read from the file when the store is made.
 * Setters change only memory and note the time; Flush writes the whole object if that time is set.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Time.h"

namespace Velmora::Engine {
namespace {

struct Store {
    Store() {
        constexpr size_t kMaxBytes = 64 * 1024;
        const auto text = TryReadFile(file, kMaxBytes);
        if (!text) return;
        try {
            Json read = Json::Parse(*text, file.string());
            // Reads each value as a float only to have a bad one throw before `values` is
            // replaced, so that a damaged file leaves the object empty.
            for (const Json& value : read.Members()) value.Float();
            values = std::move(read);
        } catch (const Error& error) {
            LogWarning("Using the default preferences: {}", error.what());
        }
    }

    void Set(std::string_view key, Json value) {
        values.Set(key, std::move(value));
        changedAt = Time::RealNow();
    }

    Path file = Device::DataFolder() / "preferences.json";
    Json values = Json::Object();
    std::optional<double> changedAt;
};

}  // namespace

bool Preferences::Has(std::string_view key) {
    return Global<Store>().values.Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    try {
        return Has(key) ? Global<Store>().values[key].Int() : fallback;
    } catch (const Error&) {
        return fallback;
    }
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Has(key) ? Global<Store>().values[key].Float() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    Global<Store>().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Global<Store>().Set(key, value);
}

void Preferences::Flush() {
    Store& store = Global<Store>();
    // Clears the mark before writing, so a failed write is logged once and not tried again until
    // another Set.
    if (!std::exchange(store.changedAt, std::nullopt)) return;
    try {
        WriteFileSafely(store.file, store.values.Dump());
    } catch (const Error& error) {
        LogWarning("{}", error.what());
    }
}

void Preferences::FlushWhenSettled() {
    constexpr double kSettleSeconds = 0.25;
    const auto& changedAt = Global<Store>().changedAt;
    // Every Set restarts the wait: changes at 0, 0.1 and 0.2 seconds are written from 0.45 on.
    if (changedAt && Time::RealNow() - *changedAt >= kSettleSeconds) Flush();
}

}  // namespace Velmora::Engine
