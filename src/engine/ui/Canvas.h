#pragma once

#include "engine/ui/Widget.h"

namespace Velmora::Engine {

/// A widget that is shown, with all it has inherited.
struct ShownWidget {
    Widget* widget;
    WidgetState state;
};

/// The top of a tree of widgets.
///
/// On the screen it covers the safe area and is 720 units high; its object is scaled so that a widget's position is its
/// point on the screen in pixels. In the world it is as large as its widget's size, in its object's xy plane. Inside
/// another canvas it only lifts its part of the tree to another order and out of any mask.
class Canvas final : public WidgetPart {
public:
    static constexpr float kHeight = 720;

    /// Pixels in one unit of a screen canvas.
    static float PixelsPerUnit();
    /// Brings the layout up to date, for code that needs a place or a size right after showing or changing a widget.
    static void LayOutAll();
    /// Every widget that is shown, from the back to the front.
    static std::vector<ShownWidget> ShownWidgets();
    static Canvas* Outermost(const Object& object);

    /// From a widget's space to the surface: the screen in pixels, or a canvas in the world in its own units.
    Mat4 SurfaceMatrix(const Widget& widget) const;
    Rect SurfaceRect(const Widget& widget) const;
    /// The length of a canvas unit on the surface.
    float SurfaceScale() const { return inWorld ? 1 : PixelsPerUnit(); }
    void MarkStale() { _isStale = true; }
    void Adjust(WidgetState& state) const override;

    VELMORA_FIELDS(order, inWorld, facesCamera, _pixelSized)

    /// Higher is in front. Canvases in the world are behind all those on the screen.
    int order = 0;
    bool inWorld = false;
    bool facesCamera = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LayOut();
    void FollowCamera();

    /// In the world, it is scaled to look as large as it would on a screen canvas, however far away it is.
    bool _pixelSized = false;
    bool _isStale = true;
    bool _isOutermost = false;
    std::uint64_t _structureVersion = 0;
    Rect _safeArea;
};

/// How much work the widgets have done since the game began: `Global<WidgetCounters>()`.
struct WidgetCounters {
    int layouts = 0;
    int shapings = 0;
};

}  // namespace Velmora::Engine
