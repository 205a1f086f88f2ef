/*
 * Paints two pictures on the processor: a band of clouds and stars, and a tile of ripples with a
 * web of light. The clouds are built up puff by puff on a canvas of floats and packed into bytes
 * at the end, while the ripples come from noise on grids that wrap, so that the tile repeats
 * without a seam. Fixed seeds make the results repeatable. Each picture is painted by a task
 * started on first use, and whoever asks for it waits until that task is done.
 */
#include "engine/render/world/Patterns.h"

#include "engine/core/Color.h"
#include "engine/core/RandomSource.h"

#include <future>

namespace Velmora::Engine {
namespace {

constexpr glm::ivec2 kSkySize{2048, 512};
constexpr int kRippleSize = 256;

void Store(Bitmap& bitmap, int x, int y, Color color) {
    const std::uint32_t packed = color.Packed();
    std::memcpy(bitmap.At(x, y), &packed, sizeof packed);
}

/// Clouds are heaps of round puffs on a flat base, painted from the back. Heights count up from the horizon.
class CloudCanvas {
public:
    void AddCloud(Vec2 base, float width, float opacity) {
        const float height = width * _random.Range(0.24f, 0.36f);
        constexpr int kPuffs = 46;
        for (int i = 0; i < kPuffs; ++i) {
            const float across = _random.Range(-1.0f, 1.0f);
            // 1 in the middle of the cloud and 0.15 at its ends, which makes the puffs there
            // smaller and lower.
            const float heap = (1 - std::abs(across)) * 0.85f + 0.15f;
            const float rise = 1 - static_cast<float>(i) / kPuffs;
            const float radius = height * _random.Range(0.17f, 0.33f) * (0.45f + 0.65f * heap);
            AddPuff(base + Vec2(across * width / 2, heap * height * rise * 0.8f), radius, base.y, height, opacity);
        }
    }

    void AddStar() {
        const int y = _random.Range(12, kSkySize.y - 2);
        // Cubing makes most stars faint, since a draw of 0.5 gives 0.125. The second factor dims
        // them toward the horizon, to half at a height of 35.
        At(_random.Range(0, kSkySize.x), y).g = std::pow(_random.Value(), 3.0f) * Clamp01(y / 70.0f);
    }

    Bitmap ToBitmap() {
        Bitmap bitmap(kSkySize.x, kSkySize.y);
        // Heights count upward but bitmap rows count downward, so height 0 lands in row 511.
        for (int y = 0; y < kSkySize.y; ++y)
            for (int x = 0; x < kSkySize.x; ++x) Store(bitmap, x, kSkySize.y - 1 - y, At(x, y));
        return bitmap;
    }

private:
    // Only x wraps, so that clouds cross the seam: -3 reads column 2045. The caller must keep y
    // within the canvas.
    Color& At(int x, int y) { return _pixels[y * kSkySize.x + (x + kSkySize.x) % kSkySize.x]; }

    void AddPuff(Vec2 centre, float radius, float base, float height, float opacity) {
        const Vec2 reach(radius * 1.35f, radius);
        const glm::ivec2 min = centre - reach, max = centre + reach + 1.0f;
        for (int y = std::max(min.y, 0); y < std::min(max.y, kSkySize.y); ++y) {
            for (int x = min.x; x < max.x; ++x) {
                const Vec2 offset = (Vec2(x, y) - centre) / reach;
                const float inside = 1 - glm::length(offset);
                // The first factor softens the rim over about 1.6 pixels. The second cuts the flat
                // base, from nothing at 0.08 of the height below it to full at 0.02 above.
                const float cover = Clamp01(inside * radius / 1.6f) * Clamp01((y - base) / (height * 0.1f) + 0.8f);
                if (cover <= 0) continue;
                const float light = 0.3f + (y - base) / height * 0.9f + offset.y * 0.3f - offset.x * 0.2f;
                Color& pixel = At(x, y);
                // On a pixel that is still clear the light is taken whole, or the canvas's
                // starting red would show through. This reads the alpha from before this puff, so
                // it has to come ahead of the next line.
                pixel.r = Lerp(pixel.r, Clamp01(light), pixel.a > 0 ? cover * Clamp01(inside * 3.5f) : 1);
                // The maximum keeps overlapping puffs from growing denser than the cloud's
                // opacity. Cover sinks to a quarter at the horizon and is full from a height of
                // 19.5.
                pixel.a = std::max(pixel.a, cover * opacity * Clamp01(0.25f + y / 26.0f));
            }
        }
    }

    RandomSource _random{11};
    std::vector<Color> _pixels = std::vector<Color>(kSkySize.x * kSkySize.y, Color{0.8f, 0, 0, 0});
};

/// A repeatable point in each cell of a grid that wraps round.
Vec2 PointOfCell(glm::ivec2 cell, int cells) {
    // With 5 cells, column 5 is column 0 again and -1 is column 4, so opposite edges of a tile see
    // the same points.
    RandomSource random((cell.x + cells) % cells * 131 + (cell.y + cells) % cells * 7919 + cells);
    const float x = random.Value();
    return {x, random.Value()};
}

float Noise(Vec2 place, int cells) {
    const Vec2 scaled = place * static_cast<float>(cells);
    const glm::ivec2 cell = glm::floor(scaled);
    const Vec2 inside = glm::fract(scaled), blend = glm::smoothstep(Vec2(0), Vec2(1), inside);
    const auto corner = [&](int x, int y) {
        // The cell's point, stretched to -1 to 1, serves as a gradient, so the noise is 0 at each
        // grid corner.
        return glm::dot(PointOfCell(cell + glm::ivec2(x, y), cells) * 2.0f - 1.0f, inside - Vec2(x, y));
    };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x), glm::mix(corner(0, 1), corner(1, 1), blend.x),
                    blend.y);
}

/// 1 on the borders between scattered cells, falling to 0 inside them.
float Web(Vec2 place, int cells) {
    const Vec2 scaled = place * static_cast<float>(cells);
    float nearest = 9, second = 9;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(scaled)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const float distance = glm::distance(scaled, Vec2(cell) + PointOfCell(cell, cells));
        // Uses `nearest` from before this cell. With 0.5 held, a distance of 0.3 moves 0.5 to
        // `second` and then becomes `nearest`; updating `nearest` first would lose the 0.5.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return 1 - glm::smoothstep(0.0f, 0.16f + 0.1f * nearest, second - nearest);
}

Bitmap PaintCloudsOnce() {
    const struct {
        int count;
        float low, high, width, opacity;
    } kRows[] = {{11, 0, 6, 190, 0.6f}, {8, 26, 70, 150, 0.85f}, {6, 90, 170, 200, 0.96f}, {4, 200, 340, 260, 0.96f}};
    CloudCanvas canvas;
    RandomSource random(5);
    for (const auto& row : kRows) {
        for (int i = 0; i < row.count; ++i) {
            // Each cloud keeps to its own slice: in the row of 8 a slice is 256 wide, and the
            // third cloud's base lies between 550 and 730.
            const Vec2 base{(i + random.Range(0.15f, 0.85f)) * kSkySize.x / row.count, random.Range(row.low, row.high)};
            canvas.AddCloud(base, row.width * random.Range(0.55f, 1.2f), row.opacity);
        }
    }
    for (int i = 0; i < 1500; ++i) canvas.AddStar();
    return canvas.ToBitmap();
}

Bitmap PaintRipplesOnce() {
    std::vector<float> heights;
    for (int i = 0; i < kRippleSize * kRippleSize; ++i) {
        const Vec2 place = Vec2(i % kRippleSize, i / kRippleSize) / static_cast<float>(kRippleSize);
        // Whole numbers of cells are what lets each layer meet itself at the tile's edges.
        heights.push_back(Noise(place, 5) * 0.4f + Noise(place, 12) * 0.35f + Noise(place, 27) * 0.2f);
    }
    const auto height = [&](int x, int y) { return heights[y % kRippleSize * kRippleSize + x % kRippleSize]; };
    Bitmap bitmap(kRippleSize, kRippleSize);
    for (int y = 0; y < kRippleSize; ++y) {
        for (int x = 0; x < kRippleSize; ++x) {
            const Vec2 slope = Vec2(height(x + 1, y), height(x, y + 1)) - height(x, y);
            const Vec2 bent = Vec2(x, y) / static_cast<float>(kRippleSize) + height(x, y) * 0.06f;
            // Slopes are stored around 0.5, which the water shader subtracts again. Bending the
            // web's place by the height makes its lines waver.
            Store(bitmap, x, y, {0.5f + slope.x * 11, 0.5f + slope.y * 11, 0.5f + height(x, y), Web(bent, 11)});
        }
    }
    return bitmap;
}

// Both come out the same every time, so every game in the process shares one painting of each. They are painted
// beside the loading of the first scene, which would otherwise wait for them in its first frame.
struct Paintings {
    std::shared_future<Bitmap> clouds = std::async(std::launch::async, PaintCloudsOnce).share();
    std::shared_future<Bitmap> ripples = std::async(std::launch::async, PaintRipplesOnce).share();
};

const Paintings& Painted() {
    // The first call starts both tasks, and the language makes threads that arrive together share
    // that one start.
    static const Paintings paintings;
    return paintings;
}

}  // namespace

void StartPainting() {
    Painted();
}

Bitmap PaintClouds() {
    return Painted().clouds.get();
}

Bitmap PaintRipples() {
    return Painted().ripples.get();
}

}  // namespace Velmora::Engine
