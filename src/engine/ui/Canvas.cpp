/*
 * Lays out trees of widgets and lists what is shown from back to front. Enabled canvases join a
 * shared live set. ShownWidgets first lays them out, which also settles which are outermost, then
 * walks each outermost tree and sorts its widgets into strata. Nested canvases are reached through
 * that walk and get no layout of their own.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

/// Widgets by whether they are on the screen, then by order.
using Strata = std::map<std::pair<bool, int>, std::vector<ShownWidget>>;

// `state` is a copy, so what a part changes reaches this widget's children but not its siblings.
// Adjust runs before the widget is recorded and counts for it too; AdjustInside runs after and
// counts for the children alone. A widget that is too faint takes its whole subtree with it.
void Collect(Widget& widget, WidgetState state, Strata& strata) {
    constexpr float kFaintest = 0.004f;
    state.sprite = nullptr;
    state.touchable &= widget.touchable;
    for (const WidgetPart* part : widget.Parts()) part->Adjust(state);
    if (state.alpha < kFaintest) return;
    strata[{!state.canvas->inWorld, state.order}].push_back({&widget, state});
    for (const WidgetPart* part : widget.Parts()) part->AdjustInside(state);
    for (Widget* child : widget.Children()) Collect(*child, state, strata);
}

float Depth(const Canvas& canvas) {
    return Camera::Main() ? Camera::Main()->WorldToScreen(canvas.Owner().Position()).z : 0;
}

}  // namespace

float Canvas::PixelsPerUnit() {
    // At least 960 by 720 units fit: a safe area of 1920 by 1080 gives min(2, 1.5) = 1.5, and one
    // of 1080 by 1920 gives 1.125.
    constexpr Vec2 kSmallest{kHeight * 4 / 3, kHeight};
    const Vec2 fit = Screen::SafeArea().Size() / kSmallest;
    return std::min(fit.x, fit.y);
}

void Canvas::LayOutAll() {
    LiveSet<Canvas>::ForEach([](Canvas& canvas) { canvas.LayOut(); });
}

std::vector<ShownWidget> Canvas::ShownWidgets() {
    LayOutAll();
    std::multimap<float, Canvas*, std::greater<>> farthestFirst;
    LiveSet<Canvas>::ForEach([&](Canvas& canvas) {
        // Without a main camera the depth is 0, which leaves out the canvases in the world.
        const float depth = canvas.inWorld ? Depth(canvas) : 0;
        if (canvas._isOutermost && (!canvas.inWorld || depth > 0)) farthestFirst.emplace(depth, &canvas);
    });
    Strata strata;
    for (const auto& [depth, canvas] : farthestFirst) Collect(canvas->OwnWidget(), {.canvas = canvas}, strata);

    std::vector<ShownWidget> shown;
    for (const auto& [key, stratum] : strata) shown.insert(shown.end(), stratum.begin(), stratum.end());
    return shown;
}

Canvas* Canvas::Outermost(const Object& object) {
    // Asks the parent first, so the canvas nearest the root wins.
    Canvas* const above = object.Parent() ? Outermost(*object.Parent()) : nullptr;
    return above ? above : object.Get<Canvas>();
}

Mat4 Canvas::SurfaceMatrix(const Widget& widget) const {
    const Mat4& world = widget.Owner().WorldMatrix();
    return inWorld ? glm::inverse(Owner().WorldMatrix()) * world : world;
}

Rect Canvas::SurfaceRect(const Widget& widget) const {
    const Mat4 matrix = SurfaceMatrix(widget);
    return BoundsOf(widget.LocalRect(), [&](Vec2 corner) { return Vec2(matrix * Vec4(corner, 0, 1)); });
}

void Canvas::Adjust(WidgetState& state) const {
    state.order = order;
    state.clip = WidgetState{}.clip;
    state.shapedMask = nullptr;
}

void Canvas::OnEnable() {
    LiveSet<Canvas>::Join(this);
}

void Canvas::OnDisable() {
    LiveSet<Canvas>::Leave(this);
}

void Canvas::LayOut() {
    if (const LifeCycle& lifeCycle = Global<LifeCycle>(); _structureVersion != lifeCycle.StructureVersion()) {
        _isOutermost = Outermost(Owner()) == this;
        if (_isOutermost) OwnWidget().Gather(*this);
        _structureVersion = lifeCycle.StructureVersion();
        _isStale = true;
    }
    if (!_isOutermost) return;
    // Ahead of the check for staleness, because the camera can move without making the layout
    // stale.
    if (inWorld) FollowCamera();
    _isStale |= std::exchange(_safeArea, Screen::SafeArea()) != Screen::SafeArea();
    if (!std::exchange(_isStale, false)) return;

    ++Global<WidgetCounters>().layouts;
    if (inWorld) return OwnWidget().Resize(OwnWidget().Measure(kUnbounded));
    const Vec3 above = Owner().Parent() ? Owner().Parent()->WorldScale() : Vec3(1);
    Owner().SetPosition(Vec3(_safeArea.Centre(), 0));
    Owner().SetRotation(kNoRotation);
    // Cancels the parent's scale: at 1.5 pixels per unit under a parent of scale 2, the local
    // scale is 0.75.
    Owner().SetLocalScale(PixelsPerUnit() / above);
    OwnWidget().Resize(_safeArea.Size() / PixelsPerUnit());
}

void Canvas::FollowCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    if (facesCamera) Owner().SetRotation(camera->Owner().Rotation());
    if (!_pixelSized) return;
    const Vec3 point = camera->WorldToScreen(Owner().Position());
    if (point.z <= 0) return;
    // The length in the world that 720 pixels span at the canvas's depth. If it is 3.6, a pixel is
    // 0.005 and, at 1.5 pixels per unit, a unit is 0.0075.
    const float metres = glm::distance(camera->ScreenToWorld(point), camera->ScreenToWorld(point + kUp * kHeight));
    const Vec3 above = Owner().Parent() ? Owner().Parent()->WorldScale() : Vec3(1);
    Owner().SetLocalScale(metres / kHeight * PixelsPerUnit() / above);
}

}  // namespace Velmora::Engine
