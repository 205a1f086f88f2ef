/*
 * Turns a click into two events, the inherited onUsed and then its own onClick.
 */
#pragma once

#include "engine/ui/Control.h"

namespace Velmora::Engine {

class Button : public Control {
public:
    void OnClick(const Pointer&) override {
        onUsed.Raise();
        onClick.Raise();
    }

    VELMORA_FIELDS_WITH(Control, onClick)

    Event<> onClick;
};

}  // namespace Velmora::Engine
