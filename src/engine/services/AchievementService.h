#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Files.h"
#include "engine/data/Fields.h"

namespace Velmora::Engine {

class Sprite;

struct Achievement {
    bool IsUnlocked() const { return progress >= steps; }

    VELMORA_FIELDS(id, name, description, icon, steps, hidden)

    std::string id;
    std::string name;
    std::string description;
    const Sprite* icon = nullptr;
    int steps = 1;
    /// Its name and description are kept back until it is revealed or unlocked.
    bool hidden = false;
    int progress = 0;
};

/// The player's achievements, which belong to no save slot. An unknown id is an error in the log.
class AchievementService {
public:
    virtual ~AchievementService() = default;

    virtual bool IsReachable() const = 0;
    virtual bool IsSignedIn() const = 0;

    virtual void Unlock(std::string_view id) = 0;
    virtual void Increment(std::string_view id, int steps) = 0;
    virtual void Reveal(std::string_view id) = 0;
    virtual const std::vector<Achievement>& All() const = 0;

    /// Stores what has changed since the last call.
    virtual void Flush() = 0;

    /// Raised once in an achievement's life.
    Event<const Achievement&> onUnlocked;
};

/// A service that is always reachable and signed in, and keeps its progress in `file`. A damaged file means none.
std::unique_ptr<AchievementService> OpenLocalAchievements(std::vector<Achievement> achievements, Path file);

}  // namespace Velmora::Engine
