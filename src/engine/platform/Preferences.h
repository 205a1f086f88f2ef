#pragma once

#include <string_view>

#include "engine/core/Namespace.h"

// A few numbers kept between runs, in preferences.json of the data folder. A damaged file means the defaults.
namespace Velmora::Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

/// Writes the file if anything has changed. The game does so by itself shortly after a change, and when it ends.
void Flush();
/// Called every frame. Waits for a pause in the changes, so that dragging a slider is one write.
void FlushWhenSettled();

}  // namespace Velmora::Engine::Preferences
