/*
 * Turns the models that stand in a sheet of water into a small picture of its shore. `Refresh`
 * picks the models, compares their summed signature with the last one, and on a change lays out an
 * area with a margin and hands the models to a `Survey`. That collects their triangles and raises
 * two fields from them, nearness to the waterline and height of the bottom, which `Finish` blurs
 * and mixes into bytes. All models must be added before `Finish`, as its threads read the
 * triangles without a lock.
 */
#include "engine/render/world/Shore.h"

#include <future>
#include <thread>

#include "engine/render/Model.h"
#include "engine/render/Water.h"

namespace Velmora::Engine {
namespace {

constexpr float kMostTexels = 700'000;
constexpr float kLongestSide = 2048;
constexpr float kFinestTexel = 0.14f;
/// How deep the bottom can be seen.
constexpr float kClearDepth = 2.2f;
/// Threads that survey at once.
constexpr int kMostBands = 4;

// Twice the area of the triangle between the two sides, with a sign that tells which way they
// turn.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// What `Color::Packed` makes of a channel, without a call to the library for each of a million texels: adding and
/// taking away 2^23 rounds to the nearest whole number, a half to the even one.
std::uint8_t ByteOf(float channel) {
    // A channel of 0.5 gives 127.5 and so 128. Anything not above 0 gives 0, and anything over 1
    // gives 255.
    constexpr float kRounder = 8388608;
    return static_cast<std::uint8_t>((channel > 0 ? std::min(channel, 1.0f) * 255 : 0) + kRounder - kRounder);
}

/// A number for each texel.
struct Field {
    // The values start at 0, and `Raise` only ever makes them larger, so a `value` of 0 or less
    // leaves a texel as it was.
    explicit Field(glm::ivec2 size) : size(size), values(size.x * size.y) {}

    /// Raises every texel from `min` to `max`, within the rows from `rows.x` to before `rows.y`, to what `value`
    /// gives for its centre.
    void Raise(Vec2 min, Vec2 max, glm::ivec2 rows, const auto& value) {
        // `end` is exclusive: from 2.3 to 4.6, texels 2, 3 and 4 are visited. Limiting the rows
        // lets several threads raise one field without writing to the same texel.
        const glm::ivec2 first = glm::max(min, 0.0f), end = glm::min(max + 1.0f, Vec2(size));
        for (int y = std::max(first.y, rows.x); y < std::min(end.y, rows.y); ++y)
            for (int x = first.x; x < end.x; ++x)
                values[y * size.x + x] = std::max(values[y * size.x + x], value(Vec2(x, y) + 0.5f));
    }

    /// Four box blurs along each axis in turn, which is close to a Gaussian blur.
    Field Blurred(float reach) const {
        // A reach of 10 gives a radius of 5, so each box averages 11 texels. Two passes then
        // spread a value by 10 texels, which is the whole reach.
        const int radius = std::max(1, Truncate(reach / 2));
        Field result = *this, scratch(size);
        for (int pass = 0; pass < 2; ++pass) {
            result.SmearRowsInto(scratch, radius);
            scratch.SmearColumnsInto(result, radius);
        }
        return result;
    }

    glm::ivec2 size;
    std::vector<float> values;

private:
    // Slides a window along the row, adding the texel that enters and taking away the one that
    // leaves, so the cost does not grow with the radius. `result` must be another field of the
    // same size, since the source is still being read.
    void SmearRowsInto(Field& result, int radius) const {
        const float share = 1.0f / (2 * radius + 1);
        for (int y = 0; y < size.y; ++y) {
            const float* const row = &values[y * size.x];
            float* const out = &result.values[y * size.x];
            float sum = 0;
            // Starts before the row to fill the window. With a radius of 2, texels 0, 1 and 2 are
            // added by the time `out[0]` is written as their sum / 5. What lies outside counts as
            // 0, so values fade toward the edges.
            for (int x = -radius; x < size.x; ++x) {
                if (x + radius < size.x) sum += row[x + radius];
                if (x > radius) sum -= row[x - radius - 1];
                if (x >= 0) out[x] = sum * share;
            }
        }
    }

    /// The same sums as along a row, kept for a whole row of columns at once so that memory is read in order.
    void SmearColumnsInto(Field& result, int radius) const {
        const float share = 1.0f / (2 * radius + 1);
        std::vector<float> sums(size.x);
        for (int y = -radius; y < size.y; ++y) {
            if (y + radius < size.y) {
                const float* const row = &values[(y + radius) * size.x];
                for (int x = 0; x < size.x; ++x) sums[x] += row[x];
            }
            if (y > radius) {
                const float* const row = &values[(y - radius - 1) * size.x];
                for (int x = 0; x < size.x; ++x) sums[x] -= row[x];
            }
            if (y >= 0) {
                float* const out = &result.values[y * size.x];
                for (int x = 0; x < size.x; ++x) out[x] = sums[x] * share;
            }
        }
    }
};

/// Corners in texels across and metres above the water.
using Triangle = std::array<Vec3, 3>;

/// Works in texels across and in metres above the water.
class Survey {
public:
    // `Refresh` makes the area a whole number of texels, and rounding removes the float error of
    // the division. `_bottom` takes its size from `_waterline`, so it has to stay declared after
    // it.
    Survey(const Water& water, Rect area, float texel)
        : _water(water),
          _origin(area.min.x, water.Owner().Position().y, area.min.y),
          _texel(texel),
          _waterline(glm::round(area.Size() / texel)),
          _bottom(_waterline.size) {}

    // Moves each triangle into the survey's own space: x and z become texels from the area's
    // corner, and the height above the water goes last, so that its sign tells wet from dry.
    void Add(const Subject& subject) {
        const Mat4& world = subject.view->Owner().WorldMatrix();
        for (const MeshData& mesh : subject.Shape().Meshes()) {
            std::vector<Vec3> points;
            for (const Vertex& vertex : mesh.vertices) {
                const Vec3 point = Vec3(world * Vec4(vertex.position, 1)) - _origin;
                points.emplace_back(point.x / _texel, point.z / _texel, point.y);
            }
            // Three indices make a triangle, so their number must be a multiple of three.
            for (size_t i = 0; i < mesh.indices.size(); i += 3)
                _triangles.push_back(
                    {points[mesh.indices[i]], points[mesh.indices[i + 1]], points[mesh.indices[i + 2]]});
        }
    }

    Bitmap Finish() {
        // A texel keeps the highest of what reaches it, in whatever order, so bands of rows can be raised apart.
        const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands);
        std::vector<std::future<void>> raised;
        for (int band = 0; band < bands; ++band) {
            // Neighbouring bands share a bound, so no row is missed or done twice: 10 rows in 4
            // bands split at 2, 5 and 7.
            const glm::ivec2 rows(_bottom.size.y * band / bands, _bottom.size.y * (band + 1) / bands);
            // The last band is deferred, so it runs on this thread when `get` is called on it.
            raised.push_back(std::async(band == bands - 1 ? std::launch::deferred : std::launch::async, [this, rows] {
                for (const Triangle& corners : _triangles) {
                    AddWaterline(corners, rows);
                    AddBottom(corners, rows);
                }
            }));
        }
        // Both fields must be complete before the blurs read them. An exception from a band comes
        // out here as well.
        for (std::future<void>& band : raised) band.get();

        const float reach = _water.shallowsWidth * _water.scale / _texel;
        // Both blurs only read `_bottom`, so they can run side by side. The one for sand reaches a
        // fifth as far, which keeps it close to the models.
        std::future<Field> blurring = std::async(std::launch::async, [&] { return _bottom.Blurred(reach * 0.2f); });
        const Field shallows = _bottom.Blurred(reach), sand = blurring.get();
        Bitmap bitmap(_bottom.size.x, _bottom.size.y);
        // Leaves out the outermost texels, which stay as `Bitmap` made them.
        for (int y = 1; y < bitmap.height - 1; ++y) {
            for (int x = 1; x < bitmap.width - 1; ++x) {
                const size_t i = y * bitmap.width + x;
                // `deep` reaches 0 once the blurred bottom is at about 0.53. At 0.3 it is 0.43,
                // which makes the blue channel about 0.82.
                const float near = _waterline.values[i], deep = 1 - Clamp01(shallows.values[i] * 1.9f);
                // Sand begins where `shallows` passes 0.2 and is full from 0.7. With `sand` at 0.8
                // and `shallows` at 0.45, this gives 0.64 * 0.5 = 0.32.
                const float pale = sand.values[i] * sand.values[i] * Clamp01(shallows.values[i] * 2 - 0.4f);
                std::uint8_t* const texel = bitmap.At(x, y);
                texel[0] = ByteOf(near);
                texel[1] = ByteOf(pale);
                // The second term makes water beside a steep side look shallow too, up to 0.6 at
                // the waterline, where the blurred bottom may be faint.
                texel[2] = ByteOf(std::max(1 - deep * deep, near * near * 0.6f));
                texel[3] = 255;
            }
        }
        return bitmap;
    }

private:
    // Marks the stretch where a triangle cuts the water's surface, falling from 1 on that line to
    // 0 at the foam's width.
    void AddWaterline(const Triangle& corners, glm::ivec2 rows) {
        Vec2 ends[2];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const Vec3 a = corners[i], b = corners[(i + 1) % 3];
            // A height of 0 counts as above, so either none or two of the three edges cross, and
            // `ends` cannot overflow. Heights of 1 and -3 cross a quarter of the way along, and
            // unlike sides keep the divisor from being 0.
            if ((a.z < 0) != (b.z < 0)) ends[count++] = glm::mix(a, b, a.z / (a.z - b.z));
        }
        if (count == 0) return;
        const Vec2 along = ends[1] - ends[0];
        // The small addition keeps the division below finite when both ends fall on the same
        // point.
        const float reach = _water.foamWidth * _water.scale / _texel, square = glm::dot(along, along) + 1e-6f;
        const Vec2 min = glm::min(ends[0], ends[1]) - reach, max = glm::max(ends[0], ends[1]) + reach;
        _waterline.Raise(min, max, rows, [&](Vec2 texel) {
            return 1 -
                   glm::distance(texel, ends[0] + along * Clamp01(glm::dot(texel - ends[0], along) / square)) / reach;
        });
    }

    // Raises the texels under a triangle by its height at their centres, found from the weights
    // `u` and `v` of its two sides.
    void AddBottom(const Triangle& corners, glm::ivec2 rows) {
        const Vec3 a = corners[0], b = corners[1] - a, c = corners[2] - a;
        const float area = Cross(b, c);
        // A triangle seen edge on covers no texels from above, and its area would be divided by.
        if (std::abs(area) < 1e-4f) return;
        const Vec2 min = a + glm::min(glm::min(b, c), 0.0f), max = a + glm::max(glm::max(b, c), 0.0f);
        _bottom.Raise(min, max, rows, [&](Vec2 texel) {
            const float u = Cross(texel - Vec2(a), c) / area, v = Cross(b, texel - Vec2(a)) / area;
            if (u < 0 || v < 0 || u + v > 1) return 0.0f;
            // 1 at the surface and above it, 0 at the clear depth: at a scale of 1, a bottom 1.1
            // below the surface gives 0.5.
            return Clamp01(1 + (a.z + b.z * u + c.z * v) / (kClearDepth * _water.scale));
        });
    }

    const Water& _water;
    Vec3 _origin;
    float _texel;
    Field _waterline, _bottom;
    std::vector<Triangle> _triangles;
};

}  // namespace

void Shore::Refresh(const Water& water, const std::vector<Subject>& subjects) {
    const Vec3 centre = water.Owner().Position(), half(water.size.x / 2, 0, water.size.y / 2);
    std::vector<Subject> standing;
    std::uint64_t signature = 0;
    Bounds covered;
    for (const Subject& subject : subjects) {
        const Bounds& box = subject.Box();
        if (!subject.IsSettled() || subject.cache->hasWandered || subject.IsSkinned()) continue;
        // The part of the box within the sheet and between its surface and the clear depth. If it
        // comes out inverted on any axis, the model does not reach that water.
        const Bounds wet{glm::max(box.min, centre - half - kUp * kClearDepth), glm::min(box.max, centre + half)};
        if (glm::any(glm::greaterThan(wet.min, wet.max))) continue;
        standing.push_back(subject);
        signature += subject.Signature();
        covered.Include(wet.min);
        covered.Include(wet.max);
    }
    // The signature starts at 0, so a sheet in which nothing has stood yet returns here and keeps
    // its one-texel map.
    if (std::exchange(_signature, signature) == signature) return;
    if (standing.empty()) return map.Replace(Bitmap(1, 1));

    // The foam and the blurred shallows both end within the wider of the two widths, so they fade
    // out before the border, with a tenth to spare.
    const float margin = std::max(water.shallowsWidth, water.foamWidth) * water.scale * 1.1f;
    const Vec2 size = Vec2(covered.Size().x, covered.Size().z) + 2 * margin;
    // The coarsest of three limits wins. At a scale of 1, an area of 100 by 100 keeps the finest
    // texel, 0.14; one of 200 by 200 needs about 0.24 to stay within the texel count; one of 700
    // by 20 needs about 0.34 for its long side.
    const float texel = std::max({kFinestTexel * water.scale, std::sqrt(size.x * size.y / kMostTexels),
                                  std::max(size.x, size.y) / kLongestSide});
    area.min = Vec2(covered.min.x, covered.min.z) - margin;
    // Rounded up to whole texels, which `Survey` relies on for its size.
    area.max = area.min + glm::ceil(size / texel) * texel;
    Survey survey(water, area, texel);
    for (const Subject& subject : standing) survey.Add(subject);
    map.Replace(survey.Finish());
}

}  // namespace Velmora::Engine
