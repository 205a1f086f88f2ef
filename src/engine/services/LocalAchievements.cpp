/*
 * Keeps achievements in a JSON file. The constructor lays the stored progress over the list it is
 * given; Unlock, Increment and Reveal then change only memory and set a flag, and Flush writes the
 * file if the flag is set. Progress made after the last Flush is therefore not yet stored. An
 * Error while reading or writing ends in a warning and does not reach the caller.
 */
#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/data/Codec.h"
#include "engine/services/AchievementService.h"

namespace Velmora::Engine {
namespace {

constexpr size_t kMaxFileBytes = size_t{64} * 1024;

struct StoredProgress {
    VELMORA_FIELDS(progress, hidden)

    int progress = 0;
    // True, so that an achievement without a record keeps the setting from the list, with which it
    // is combined by `&&`.
    bool hidden = true;
};

using Stored = std::map<std::string, StoredProgress>;

class LocalAchievements final : public AchievementService {
public:
    LocalAchievements(std::vector<Achievement> achievements, Path file)
        : _achievements(std::move(achievements)), _file(std::move(file)) {
        Stored stored = Read();
        for (Achievement& achievement : _achievements) {
            // An id without a record gets a default one here. The clamp covers a list whose steps
            // have changed: a stored 30 becomes 10 if the list now asks for 10.
            const StoredProgress& record = stored[achievement.id];
            achievement.progress = std::clamp(record.progress, 0, achievement.steps);
            achievement.hidden = achievement.hidden && record.hidden;
        }
    }

    bool IsReachable() const override { return true; }
    bool IsSignedIn() const override { return true; }
    const std::vector<Achievement>& All() const override { return _achievements; }

    void Unlock(std::string_view id) override { Increment(id, std::numeric_limits<int>::max()); }

    void Increment(std::string_view id, int steps) override {
        Achievement* const achievement = Find(id);
        if (!achievement || achievement->IsUnlocked() || steps <= 0) return;
        // Adds no more than is left, so the huge count from Unlock cannot overflow: at 7 of 10
        // steps, 5 adds 3.
        achievement->progress += std::min(steps, achievement->steps - achievement->progress);
        _hasChanged = true;
        if (!achievement->IsUnlocked()) return;
        // Done before the event, so that listeners are not handed a hidden achievement.
        achievement->hidden = false;
        onUnlocked.Raise(*achievement);
    }

    void Reveal(std::string_view id) override {
        // `|=` keeps a change that still waits for Flush, and revealing what is already visible
        // causes no write.
        if (Achievement* achievement = Find(id)) _hasChanged |= std::exchange(achievement->hidden, false);
    }

    void Flush() override {
        if (!std::exchange(_hasChanged, false)) return;
        Stored stored;
        for (const Achievement& achievement : _achievements)
            stored[achievement.id] = {achievement.progress, achievement.hidden};
        try {
            WriteFileSafely(_file, ToJson(stored).Dump());
        } catch (const Error& error) {
            LogWarning("The achievements could not be stored: {}", error.what());
        }
    }

private:
    Stored Read() const {
        try {
            const std::string text = TryReadFile(_file, kMaxFileBytes).value_or("{}");
            return FromJson<Stored>(Json::Parse(text, _file.string()), {.dialect = Dialect::Save});
        } catch (const Error& error) {
            LogWarning("The achievements start afresh: {}", error.what());
            return {};
        }
    }

    // The pointer stays valid because the list does not grow after construction. Callers do
    // nothing on null.
    Achievement* Find(std::string_view id) {
        const auto found = std::ranges::find(_achievements, id, &Achievement::id);
        if (found != _achievements.end()) return &*found;
        LogError("there is no achievement \"{}\"", id);
        return nullptr;
    }

    std::vector<Achievement> _achievements;
    Path _file;
    bool _hasChanged = false;
};

}  // namespace

std::unique_ptr<AchievementService> OpenLocalAchievements(std::vector<Achievement> achievements, Path file) {
    return std::make_unique<LocalAchievements>(std::move(achievements), std::move(file));
}

}  // namespace Velmora::Engine
