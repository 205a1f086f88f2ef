#pragma once

#include <string>
#include <vector>

namespace Velmora::Bake {

/// `velmora-bake preview`: draws a labelled contact sheet straight from the recipes in ./content, and prints each
/// model's triangles and bounds. Returns the exit code.
int RunPreview(const std::vector<std::string>& arguments);

}  // namespace Velmora::Bake
