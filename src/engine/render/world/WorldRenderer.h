#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Painter.h"
#include "engine/render/world/ShadowMap.h"
#include "engine/render/world/SkyPass.h"
#include "engine/render/world/Surface.h"
#include "engine/render/world/WaterPass.h"

namespace Velmora::Engine {

class Camera;

/// Draws what a camera sees, pass by pass. It is made in the GL context, by the first frame that is drawn.
class WorldRenderer {
public:
    WorldRenderer();
    void Draw(const Camera& camera, int quality);
    /// From now on, what draws the passes counts for `ReleaseUnusedPasses`.
    void StartCountingUse() { _hasShadowed = _hasWatered = _hasSkied = false; }
    /// Gives back the shadow maps and the sea's and the sky's textures if no frame has drawn them since
    /// `StartCountingUse`, to be made again when next wanted.
    void ReleaseUnusedPasses();
    /// Gives back at once the passes that the scene now shown has nothing for: the sea's with no water, the sky's with
    /// no light of its own (which alone brings a sky), the shadow maps with no model to cast a shadow.
    void ReleasePassesWithNothingToDraw();

private:
    Surface::Format FormatFor(int quality) const;
    void DrawBackdrop(const std::vector<Subject>& subjects, const Shot& shot);
    void PaintVisuals(const std::vector<Subject>& subjects, const Shot& shot);

    bool _hasGpu = false;
    Environment _plainDaylight;
    Surface _surface;
    Painter _painter;
    std::optional<ShadowMap> _shadows;
    std::optional<WaterPass> _water;
    std::optional<SkyPass> _sky;
    /// Which of those have been drawn since `StartCountingUse`.
    bool _hasShadowed = false, _hasWatered = false, _hasSkied = false;
};

}  // namespace Velmora::Engine
