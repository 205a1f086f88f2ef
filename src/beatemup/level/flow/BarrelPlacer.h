#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Template;
}

namespace Velmora {

/// Stands the current quest's number of barrels on some of its places, differently in each attempt.
class BarrelPlacer final : public Component {
public:
    VELMORA_FIELDS(_barrelsSpawnTransforms, _barrelTemplate)

private:
    void OnCreate() override { GenerateBarrels(); }
    void GenerateBarrels() const;

    /// If there are none, its children are the places.
    std::vector<Ref<Object>> _barrelsSpawnTransforms;
    const Template* _barrelTemplate = nullptr;
};

}  // namespace Velmora
