#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// Makes its object outlast scene changes.
class DDOL final : public Component {
private:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
};

}  // namespace Velmora
