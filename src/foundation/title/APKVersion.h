#pragma once

#include "engine/platform/Device.h"
#include "engine/ui/Label.h"

namespace Velmora {

class APKVersion final : public Component {
public:
    VELMORA_FIELDS(version)

    Ref<Label> version;

private:
    void OnStart() override { version->SetText("v" + Device::Version()); }
};

}  // namespace Velmora
