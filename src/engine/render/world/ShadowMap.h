#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/world/Census.h"

namespace Velmora::Engine {

/// The sun's shadows in front of the camera.
///
/// What stands still is drawn once into a map that is kept until the camera has gone some way. Each frame, only the
/// patches of a second map that moving things had covered are restored from it, and those things are drawn again.
class ShadowMap {
public:
    ShadowMap();
    /// Brings the map up to date, binds it, and tells the shot of it.
    void Prepare(const std::vector<Subject>& subjects, Shot& shot);

private:
    struct Map {
        GlObject texture{GlKind::Texture};
        GlObject framebuffer{GlKind::Framebuffer};
    };

    /// Gives true if the map has had to move.
    bool Aim(const Shot& shot);
    void DrawStill(const std::vector<Subject>& casters);
    void DrawMoving(const std::vector<Subject>& casters);

    Map _still, _live;
    Vec3 _centre{0};
    Vec3 _toSun{0};
    float _radius = 0;
    Mat4 _toClip{1};
    std::uint64_t _signature = 0;
    /// In texels.
    std::vector<Rect> _patches;
};

}  // namespace Velmora::Engine
