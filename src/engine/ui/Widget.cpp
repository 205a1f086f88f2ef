/*
 * Computes the rectangles of a tree of widgets and converts points between them and the screen.
 * Gather first collects each widget's live parts, group and active children. A rectangle then
 * comes from ArrangeIn or, in a layout group, from Occupy; both go through Place to Resize, which
 * lays out what is inside. Measure supplies the natural sizes on the way.
 */
#include "engine/ui/Widget.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace Velmora::Engine {

Widget& WidgetPart::OwnWidget() const {
    return Widget::Of(Owner());
}

void WidgetPart::Invalidate() const {
    if (!Owner().IsActiveInScene()) return;
    if (Canvas* canvas = Canvas::Outermost(Owner())) canvas->MarkStale();
}

Widget& Widget::Of(Object& object) {
    Widget* const widget = object.Get<Widget>();
    return widget ? *widget : object.Add<Widget>();
}

void Widget::SetOffset(Vec2 offset) {
    _offset = offset;
    // Remembered so that Place can tell whether code has moved the object since.
    _written = _home + _offset;
    Owner().SetLocalPosition(Vec3(_written, 0));
}

void Widget::SetSize(Vec2 size) {
    if (std::exchange(_size, size) != size) Invalidate();
}

void Widget::SetAnchor(Vec2 min, Vec2 max) {
    if (_anchor && _anchor->min == min && _anchor->max == max) return;
    _anchor = Anchor{min, max};
    Invalidate();
}

Vec2 Widget::ToScreen(Vec2 localPoint) const {
    const Vec3 point = Owner().ToWorld(Vec3(localPoint, 0));
    const Camera* camera = _canvas && _canvas->inWorld ? Camera::Main() : nullptr;
    return camera ? camera->WorldToScreen(point) : point;
}

std::optional<Vec2> Widget::FromScreen(Vec2 screenPoint) const {
    // An object scaled to nothing has no inverse matrix, so no local point exists.
    if (glm::determinant(glm::mat3(Owner().WorldMatrix())) == 0) return std::nullopt;
    if (!_canvas || !_canvas->inWorld) return Owner().ToLocal(Vec3(screenPoint, 0));
    if (!Camera::Main()) return std::nullopt;
    const Ray ray = Camera::Main()->ScreenToRay(screenPoint);
    const Vec3 normal = Owner().Forward();
    // A ray parallel to the plane divides by zero; the infinity or NaN is caught below, as is a
    // plane behind the ray's origin.
    const float distance = glm::dot(Owner().Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return Owner().ToLocal(ray.At(distance));
}

Rect Widget::ScreenRect() const {
    return BoundsOf(_rect, [this](Vec2 corner) { return ToScreen(corner); });
}

Rect Widget::TouchRect() const {
    return AlignedIn(_rect, glm::max(Size(), touchArea), Vec2(0.5f));
}

Vec2 Widget::Measure(float width) const {
    Vec2 size = _size;
    if (size.x <= 0 || size.y <= 0) {
        // With no width set, a width of 200, margins of 20 in total and a maximum of 150 leave
        // min(180, 150) = 150.
        const float room = size.x > 0 ? size.x : std::min(width - _margin.Total().x, _maxWidth);
        Vec2 natural(0);
        if (_group)
            natural = _group->NaturalSize(room);
        else
            for (WidgetPart* part : _parts) natural = glm::max(natural, part->NaturalSize(room));
        // Only the axes left at 0 take the natural size: a set size of (100, 0) and a natural one
        // of (80, 30) give (100, 30).
        size = glm::mix(natural, size, glm::greaterThan(size, Vec2(0)));
    }
    return size + _margin.Total();
}

void Widget::Occupy(const Rect& slot) {
    Place(_margin.Shrink(slot), true);
}

void Widget::Gather(const Canvas& canvas) {
    _canvas = &canvas;
    _parts = Owner().GetAll<WidgetPart>();
    // A widget is itself a part, so it has to leave itself out.
    std::erase_if(_parts, [this](const WidgetPart* part) { return part == this || !part->IsLive(); });
    _group = Owner().Get<LayoutGroup>();
    if (_group && !_group->IsLive()) _group = nullptr;
    _children.clear();
    for (Object* child : Owner().Children())
        if (child->IsActive()) _children.emplace_back(&Of(*child))->Gather(canvas);
}

void Widget::ArrangeIn(const Rect& parent) {
    const Anchor anchor = _anchor.value_or(_size == Vec2(0) ? Anchor{} : Anchor{Vec2(0.5f), Vec2(0.5f)});
    const auto fromScreen = [this](Vec2 corner) { return Vec2(Owner().Parent()->ToLocal(Vec3(corner, 0))); };
    const Rect outer = anchor.toScreen ? BoundsOf({Vec2(0), Screen::Size()}, fromScreen) : parent;
    const Rect span = _margin.Shrink({outer.min + outer.Size() * anchor.min, outer.min + outer.Size() * anchor.max});
    const auto stretches = glm::notEqual(anchor.min, anchor.max);

    Vec2 size = span.Size();
    if (!glm::all(stretches)) {
        // Measure takes the margins off again, so they are added to the stretched width here.
        const float width = stretches.x ? size.x + _margin.Total().x : kUnbounded;
        size = glm::mix(Measure(width) - _margin.Total(), size, stretches);
    }
    const Rect inner = _margin.Shrink(outer);
    // The anchor doubles as the pivot if none is set: in a span from 0 to 100, anchor 1 and size
    // 20 give 0 + 100 - 20 = 80, flush with the far edge.
    const Vec2 held = inner.min + inner.Size() * anchor.min - size * (_pivot ? Pivot() : anchor.min);
    const Vec2 min = glm::mix(held, span.min, stretches);
    Place({min, min + size}, false);
}

void Widget::Place(const Rect& rect, bool overridesCode) {
    constexpr float kRoundingError = 0.01f;
    _home = rect.min + rect.Size() * Pivot();
    // A position that differs from the last one written was set by code and stays, unless a layout
    // group is placing the widget.
    if (overridesCode || glm::distance(Vec2(Owner().LocalPosition()), _written) < kRoundingError) SetOffset(_offset);
    Resize(glm::max(rect.Size(), Vec2(0)));
}

void Widget::Resize(Vec2 size) {
    // The origin lies at the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    _rect = {-size * Pivot(), size * (1.0f - Pivot())};
    if (_group) _group->Arrange(_rect);
    for (Widget* child : _children)
        if (!_group || child->floating) child->ArrangeIn(_rect);
    // Parts are told last, once the children have been arranged.
    for (WidgetPart* part : _parts) part->OnArranged();
}

}  // namespace Velmora::Engine
