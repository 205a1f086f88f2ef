#pragma once

#include "foundation/base/Singleton.h"

namespace Velmora::Engine {
class Template;
}

namespace Velmora {

/// Says what the sound service is made from when a scene brings none.
class AudioScriptableObject final : public Singleton_SO<AudioScriptableObject> {
public:
    const Template* audioManagerPrefab = nullptr;

    VELMORA_FIELDS(audioManagerPrefab)
};

}  // namespace Velmora
