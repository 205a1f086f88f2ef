#pragma once

namespace Velmora::Engine {}

// The game is written in the engine's vocabulary throughout, so it names the engine's types without a prefix.
namespace Velmora {
using namespace Engine;
}
