#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"

namespace Velmora::Bake {

/// A labelled picture of every model whose name starts with a prefix.
void DrawContactSheet(const Path& content, const std::string& prefix, const Path& output);

/// `velmora-bake preview`: draws a labelled contact sheet straight from the recipes in ./content, and prints each
/// model's triangles and bounds. Returns the exit code.
int RunPreview(const std::vector<std::string>& arguments);

}  // namespace Velmora::Bake
