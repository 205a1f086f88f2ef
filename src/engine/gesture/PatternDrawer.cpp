/*
 * Paints a pattern fitted to its widget, cutting each stroke to the same share of its points, so
 * that all strokes grow together.
 */
#include "engine/gesture/PatternDrawer.h"

#include "engine/gesture/GesturePattern.h"
#include "engine/platform/Time.h"
#include "engine/ui/WidgetPainter.h"

namespace Velmora::Engine {
namespace {

/// Keeps the first part of a stroke, counted in points.
void Shorten(Stroke& stroke, float share) {
    if (share >= 1 || stroke.size() < 2) return;
    // With 5 points and a share of 0.6, 2.4 steps are reached: four points stay, and the last
    // slides back to 0.4 of its step.
    const float reached = share * static_cast<float>(stroke.size() - 1);
    const auto last = static_cast<size_t>(Truncate(reached));
    stroke.resize(last + 2);
    stroke.back() = Lerp(stroke[last], stroke.back(), glm::fract(reached));
}

}  // namespace

void PatternDrawer::Paint(WidgetPainter& painter) const {
    constexpr float kTraceAndRest = 1.5f;
    if (!pattern) return;
    // Runs from 0 to 1.5, and strokes stay whole from 1 on: 2 seconds of tracing are followed by 1
    // of rest.
    const float share =
        traceSeconds > 0 ? std::fmod(static_cast<float>(Time::RealNow()) / traceSeconds, kTraceAndRest) : 1;
    std::vector<Stroke> lines = pattern->FittedInto(painter.Area());
    for (Stroke& line : lines) Shorten(line, share);
    pen.Draw(painter, lines);
}

}  // namespace Velmora::Engine
