#pragma once

#include <optional>

#include "engine/data/Fields.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ModelData.h"

namespace Velmora::Bake {

/// How a model is shown in a picture of its own.
struct PortraitView {
    /// The model turns by `yaw`, tips its top toward the viewer by `pitch`, and then turns in the picture by `roll`.
    float yaw = 30, pitch = 20, roll = 0;
    int size = 128;
    /// The point in the middle of the picture and the metres across it. Without them the whole model is fitted in.
    std::optional<Vec3> centre;
    float span = 0;
    /// The width of the ink line round it, in pixels.
    float outline = 2;

    VELMORA_FIELDS(yaw, pitch, roll, size, centre, span, outline)
    void OnRead(const Json& json) const;
};

/// Draws a model without a graphics card, on a clear background.
Bitmap DrawPortrait(const ModelData& model, const PortraitView& view);

}  // namespace Velmora::Bake
