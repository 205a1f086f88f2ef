/*
 * Follows the first finger down, ignoring others until it lifts, and then raises either the match
 * or the failure. The stroke stays in view until the next one begins or the lines are cleared.
 */
#include "engine/gesture/DrawArea.h"

namespace Velmora::Engine {

void DrawArea::ClearLines() {
    _lines.clear();
    _finger.reset();
}

void DrawArea::OnPointerDown(const Pointer& pointer) {
    if (_finger) return;
    _finger = pointer.id;
    _lines.assign(1, Stroke());
    OnPointerMove(pointer);
}

void DrawArea::OnPointerMove(const Pointer& pointer) {
    // An empty `_finger` equals no id, so a move after `ClearLines` stops here, before `back()`
    // meets an empty list.
    if (_finger != pointer.id) return;
    if (const std::optional<Vec2> point = OwnWidget().FromScreen(pointer.position)) _lines.back().push_back(*point);
}

void DrawArea::OnPointerUp(const Pointer& pointer) {
    if (_finger != pointer.id) return;
    _finger.reset();
    if (const std::optional<GestureMatch> match = matcher.Match(_lines))
        onRecognized.Raise(*match);
    else
        onFailed.Raise();
}

}  // namespace Velmora::Engine
