#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Label;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

/// Lists every achievement whenever it is shown.
class AchievementList final : public Component {
public:
    VELMORA_FIELDS(_rows, _rowTemplate, _tally)

private:
    void OnEnable() override;

    Ref<Object> _rows;
    const Template* _rowTemplate = nullptr;
    Ref<Label> _tally;
};

}  // namespace Velmora
