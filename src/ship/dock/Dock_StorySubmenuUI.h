#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Label;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class ShipScriptableObject;

/// The dock's page about the port: what it is like, and which goods it makes.
class Dock_StorySubmenuUI final : public Component {
public:
    void LoadDataUI();

    VELMORA_FIELDS(_ship, _mainTitle, _description, _resourceProducedText, _resourcesThatAreProducedHolder,
                   _iconTemplate)

private:
    void OnStart() override { LoadDataUI(); }

    ShipScriptableObject* _ship = nullptr;
    Ref<Label> _mainTitle, _description, _resourceProducedText;
    Ref<Object> _resourcesThatAreProducedHolder;
    /// One good's icon, which keeps the picture's proportions.
    const Template* _iconTemplate = nullptr;
};

}  // namespace Velmora
