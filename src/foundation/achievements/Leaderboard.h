#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Label;
}

namespace Velmora {

/// Ranks the captains of the save slots by their gold whenever it is shown.
class Leaderboard final : public Component {
public:
    struct Row {
        VELMORA_FIELDS(root, captain, ship, days, gold)

        Ref<Object> root;
        Ref<Label> captain;
        Ref<Label> ship;
        Ref<Label> days;
        Ref<Label> gold;
    };

    VELMORA_FIELDS(_rows, _emptyNote)

private:
    void OnEnable() override;

    std::vector<Row> _rows;
    Ref<Object> _emptyNote;
};

}  // namespace Velmora
