/*
 * Draws a sprite into a widget's area, whole or partly filled, and gives the sprite's size as the
 * natural one. Paint places the picture with PictureRect, has FilledRegions split the filled part
 * into convex regions, and draws the sprite once for each of them.
 */
#include "engine/ui/Image.h"

#include "engine/platform/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetPainter.h"

namespace Velmora::Engine {
namespace {

/// Convex regions that together are the filled part of a rectangle.
std::vector<Region> FilledRegions(const Rect& rect, const Image& image) {
    const ImageFill fill = image.fill;
    const float amount = image.fillAmount;
    // A region without sides cuts nothing away.
    if (amount >= 1) return {Region()};
    if (fill != ImageFill::Clockwise && fill != ImageFill::Anticlockwise) {
        const int axis = fill == ImageFill::Left || fill == ImageFill::Right ? 0 : 1;
        // Across a rectangle from 0 to 200, an amount of 0.25 keeps 0 to 50 from the left, or 150
        // to 200 from the right.
        Rect part = rect;
        if (fill == ImageFill::Left || fill == ImageFill::Bottom)
            part.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
        else
            part.min[axis] = Lerp(rect.max[axis], rect.min[axis], amount);
        const auto sides = SidesOf(part);
        return {Region(sides.begin(), sides.end())};
    }
    const float way = fill == ImageFill::Clockwise ? 1 : -1;
    // The normal of the ray at that many turns, pointing the way the fill moves: clockwise from
    // the top it is (1, 0) at 0 turns and (0, -1) at a quarter.
    const auto onward = [&](float turns) {
        const float angle = (image.fillStart + turns) * 2 * kPi;
        return Vec2(way * std::cos(angle), -std::sin(angle));
    };
    const Vec2 centre = rect.min + rect.Size() * image.fillCentre;
    std::vector<Region> wedges;
    // Two half planes bound at most half a turn, so an amount of 0.75 takes two wedges, 0 to 0.5
    // and 0.5 to 0.75.
    for (float from = 0; from < amount; from += 0.5f)
        wedges.push_back({{centre, onward(from)}, {centre, -onward(std::min(from + 0.5f, amount))}});
    return wedges;
}

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
    const Sprite* const old = std::exchange(_sprite, sprite);
    // NaturalSize depends on nothing but the sprite's size, so swapping sprites of equal size
    // needs no invalidation.
    if (old != sprite && (!old || !sprite || old->size != sprite->size)) Invalidate();
}

Vec2 Image::NaturalSize(float) {
    return _sprite ? _sprite->size : Vec2(0);
}

Rect Image::PictureRect(const Sprite& sprite, const Rect& area) const {
    if (fit == ImageFit::Stretch || (fit == ImageFit::Auto && !Global<Theme>().KeepsShape(sprite))) return area;
    // A sprite of 100 by 50 in an area of 200 by 200 has the ratios 2 and 4: Cover makes it 400 by
    // 200, Contain 200 by 100.
    const Vec2 ratio = area.Size() / sprite.size;
    const float scale = fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return AlignedIn(area, sprite.size * scale, Vec2(0.5f));
}

void Image::Paint(WidgetPainter& painter) const {
    const Sprite* const sprite = painter.State().sprite ? painter.State().sprite : _sprite;
    if (!sprite || color.a <= 0 || fillAmount <= 0) return;
    const Rect& area = painter.Area();
    const Rect picture = PictureRect(*sprite, area);
    const float light = glow * (0.7f + 0.3f * std::sin(static_cast<float>(Time::RealNow()) * 5));
    for (Region& region : FilledRegions(Overlap(picture, area), *this)) {
        // A covering picture may overhang the area, so the area's own sides cut it off.
        if (fit == ImageFit::Cover) std::ranges::copy(SidesOf(area), std::back_inserter(region));
        painter.DrawSprite(*sprite, picture, {color, region, light, _invertsMask}, borderScale);
    }
}

}  // namespace Velmora::Engine
