#pragma once

#include <optional>

#include "dev/Simulation.h"
#include "engine/data/Json.h"

// What the developer tool knows of the game's saves and scenes.
namespace Velmora::Dev {

/// The save from which a command starts when it needs a game in progress.
inline constexpr const char* kStandardSave = "town.json";

/// A value in the selected slot's file on disk, by a path such as "_shipProgress._resources._cargoSave[0]._type".
std::optional<Json> SavedValue(std::string_view path);
/// Loads the first slot, and leaves the choice of a scene to the caller.
void LoadFirstSlot(Simulation& game);
/// Enters a scene directly, with the game's idea of where it is brought up to date. A level goes by its quest id.
void OpenScene(Simulation& game, const std::string& scene);
/// The scenes that stand on their own: the title, the towns, the map and the levels.
std::vector<std::string> MainScenes(const GameOptions& options);

}  // namespace Velmora::Dev
