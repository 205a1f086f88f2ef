/*
 * Leaves marks behind the moving object, forgets those older than `seconds`, and joins the rest
 * into ribbons, one for each unbroken spell of emitting.
 */
#include "engine/effects/TrailView.h"

#include "engine/render/Painter.h"

namespace Velmora::Engine {

void TrailView::OnDisable() {
    Effect::OnDisable();
    Clear();
}

void TrailView::Advance(float) {
    while (!_marks.empty() && AgeOf(_marks.front().birth) > seconds) _marks.pop_front();
    // Has to run in idle steps too, or the next spell would not count as a fresh start and would
    // be joined to the last.
    const bool startsAfresh = !std::exchange(_wasEmitting, emitting);
    const Vec3 place = Owner().Position();
    if (emitting && (startsAfresh || _marks.empty() || glm::distance(_marks.back().position, place) >= spacing))
        _marks.push_back({place, _now, startsAfresh});
}

void TrailView::Paint(Painter& painter) const {
    std::vector<Painter::Knot> knots;
    const auto add = [&](Vec3 position, float progress) {
        knots.push_back({position, Lerp(width.x, width.y, progress), colors.Evaluate(progress), 0.5f});
    };
    for (const Mark& mark : _marks) {
        if (mark.startsAfresh) painter.Ribbon(sprite, std::exchange(knots, {}), flat);
        add(mark.position, AgeOf(mark.birth) / seconds);
    }
    // The newest mark may lie almost `spacing` behind, so while emitting the ribbon is carried on
    // to the object itself.
    if (_wasEmitting && !knots.empty() && knots.back().position != Owner().Position()) add(Owner().Position(), 0);
    painter.Ribbon(sprite, knots, flat);
}

}  // namespace Velmora::Engine
