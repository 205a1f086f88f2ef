#pragma once

#include "engine/data/Json.h"

namespace Velmora::Engine {

/// A graph as it is written, merged over the graphs it extends, with every clip given by its full name.
Json LoadGraphSource(const std::string& name);

}  // namespace Velmora::Engine
