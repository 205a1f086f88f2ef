#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Material;
}

namespace Velmora {

class ShipScriptableObject;

/// One sail: the mesh, of the model above its object, that has the object's name.
class SailObject final : public Component {
public:
    void ChangeColor(const ShipScriptableObject& ship);
    void ChangeTexture(const ShipScriptableObject& ship);
    /// Blue if that colour is not owned.
    void ChangeSailColorPreview(const ShipScriptableObject& ship, int targetItem);

private:
    Material& Cloth() const;
};

}  // namespace Velmora
