/*
 * Draws a model in software by projecting its triangles onto a square Film twice, once from the
 * sun and once from the viewer. Expose keeps the nearest Fragment at each pixel; Lighting uses the
 * sun's exposure as a shadow map when it colours the viewer's fragments. DrawPortrait works on a
 * grid two or three times finer than the picture and inks the outline there, then Shrink averages
 * it down. Fragments point into the model's vertices, so the model must outlive them.
 */
#include "bake/models/Portrait.h"

#include "engine/data/Json.h"

namespace Velmora::Bake {
namespace {

constexpr int kShadowSize = 512;
constexpr float kFar = 1e30f;
constexpr Vec3 kInk{0.17f, 0.11f, 0.06f};
constexpr Vec3 kSunlight{0.52f, 0.46f, 0.34f}, kSkylight{0.66f, 0.68f, 0.78f}, kGroundLight{0.52f, 0.45f, 0.48f};
/// As the viewer sees it: above, to the left and in front.
const Vec3 kToSun = glm::normalize(Vec3(-0.5f, 0.7f, -0.55f));

/// A square of pixels that a model is projected onto, without perspective.
struct Film {
    Quat turn;
    int size;
    Vec3 centre{0};
    float pixelsPerMetre = 1;

    Vec3 Project(Vec3 point) const {
        // x and y are in pixels from the film's corner; z is a depth in the same unit, smaller
        // being nearer.
        return (turn * point - centre) * pixelsPerMetre + Vec3(size / 2.0f, size / 2.0f, 0);
    }

    void Fit(const ModelData& model, float margin) {
        Bounds bounds;
        for (const MeshData& mesh : model.meshes)
            for (const Vertex& vertex : mesh.vertices) bounds.Include(turn * vertex.position);
        centre = bounds.Centre();
        // The larger of width and height sets the scale: size 384, margin 12 and a model 2 metres
        // across give 180 pixels per metre. The small floor avoids dividing by zero when both are
        // nil.
        pixelsPerMetre = (size - 2 * margin) / std::max({bounds.Size().x, bounds.Size().y, 1e-4f});
    }
};

/// What is nearest to the viewer at one pixel.
struct Fragment {
    float depth = kFar;
    std::array<const Vertex*, 3> vertices{};
    Vec3 weights{0};
    bool isBack = false;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void DrawTriangle(std::vector<Fragment>& fragments, const Film& film, std::array<const Vertex*, 3> vertices,
                  bool doubleSided) {
    const Vec3 a = film.Project(vertices[0]->position), b = film.Project(vertices[1]->position),
               c = film.Project(vertices[2]->position);
    const float area = Cross(b - a, c - a);
    // A positive area means that the back is showing, which only double-sided meshes draw. A zero
    // area would spoil the division below.
    if (area == 0 || (area > 0 && !doubleSided)) return;
    // Limiting the box to the film keeps the index into `fragments` in range.
    const glm::ivec2 from = glm::max(glm::min(a, glm::min(b, c)), 0.0f),
                     to = glm::min(glm::max(a, glm::max(b, c)), film.size - 1.0f);
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x) {
            const Vec3 p(x + 0.5f, y + 0.5f, 0);
            // Each weight is the share of the triangle opposite its corner, and together they make
            // one. Dividing by the signed area makes them positive inside for either winding.
            const Vec3 weights = Vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
            if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
            const float depth = glm::dot(weights, Vec3(a.z, b.z, c.z));
            // At equal depth the triangle drawn first stays.
            if (Fragment& fragment = fragments[y * film.size + x]; depth < fragment.depth)
                fragment = {depth, vertices, weights, area > 0};
        }
}

std::vector<Fragment> Expose(const ModelData& model, const Film& film) {
    // Pixels that no triangle covers keep kFar, which DrawPortrait takes as clear and Sunshine as
    // lit.
    std::vector<Fragment> fragments(film.size * film.size);
    for (const MeshData& mesh : model.meshes)
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto vertex = [&](size_t corner) { return &mesh.vertices[mesh.indices[i + corner]]; };
            DrawTriangle(fragments, film, {vertex(0), vertex(1), vertex(2)}, mesh.doubleSided);
        }
    return fragments;
}

/// The sun, the sky and the shadows on one model.
class Lighting {
public:
    Lighting(const ModelData& model, Quat turn)
        : _turn(turn), _sun{glm::inverse(LookRotation(-kToSun)) * turn, kShadowSize} {
        _sun.Fit(model, 8);
        _lit = Expose(model, _sun);
    }

    Vec3 ColorOf(const Fragment& fragment) const {
        Vec3 position{0}, normal{0}, color{0};
        for (int i = 0; i < 3; ++i) {
            const Vertex& vertex = *fragment.vertices[i];
            position += vertex.position * fragment.weights[i];
            normal += vertex.normal * fragment.weights[i];
            color += Vec3(vertex.color[0], vertex.color[1], vertex.color[2]) * (fragment.weights[i] / 255);
        }
        normal = Normalized(fragment.isBack ? -normal : normal);
        // Looks up the shadow two shadow pixels off the surface, so that a face does not shade
        // itself. Position and normal are still in the model's own space here, as Sunshine
        // expects.
        const float sun = Sunshine(position + normal * (2 / _sun.pixelsPerMetre));
        // From here on the normal is in the viewer's space, where kToSun and kForward apply.
        normal = _turn * normal;
        const Vec3 light = Lerp(kGroundLight, kSkylight, normal.y / 2 + 0.5f) +
                           kSunlight * sun * Clamp01(glm::dot(normal, kToSun) * 1.1f);
        const float glint = std::pow(Clamp01(glm::dot(normal, glm::normalize(kToSun - kForward))), 18.0f) * sun;
        // Nothing for a surface that faces the viewer, strongest where it turns away toward the
        // upper right, opposite the sun.
        const float rim = std::pow(Clamp01(1 + normal.z), 3.0f) * Clamp01(normal.x + normal.y);
        // Gloss and emission come from the first corner and are not blended across the triangle.
        const Vertex& material = *fragment.vertices[0];
        // Full emission replaces the light with a flat 1.05, so shadows no longer show.
        return color * Lerp(light, Vec3(1.05f), material.emission / 255.0f) +
               kSunlight * (glint * material.gloss / 255 + rim * 0.25f);
    }

private:
    float Sunshine(Vec3 position) const {
        const Vec3 seen = _sun.Project(position);
        // Staying one pixel inside the border leaves room for the neighbours read below.
        const glm::ivec2 pixel = glm::clamp(glm::ivec2(seen), 1, kShadowSize - 2);
        float sum = 0;
        // Averages a 3 by 3 block for soft shadow edges: i = 5 is the same row, one pixel to the
        // right. The 1.5 is a tolerance in depth, in shadow pixels.
        for (int i = 0; i < 9; ++i)
            sum += _lit[(pixel.y + i / 3 - 1) * kShadowSize + pixel.x + i % 3 - 1].depth > seen.z - 1.5f;
        return sum / 9;
    }

    Quat _turn;
    Film _sun;
    std::vector<Fragment> _lit;
};

/// Inks the clear samples that lie within `width` of the model.
void DrawOutline(std::vector<Vec4>& samples, int size, float width) {
    // The search reads this copy, because fresh ink in `samples` would otherwise count as model
    // and spread.
    const std::vector<Vec4> plain = samples;
    for (int i = 0; i < 16; ++i) {
        // Sixteen directions, 22.5 degrees apart; every fourth reaches only half as far, so the
        // inside of the ring is probed too.
        const glm::ivec2 offset =
            glm::round(Vec2(std::cos(i * kPi / 8), std::sin(i * kPi / 8)) * width * (i % 4 == 1 ? 0.5f : 1.0f));
        for (int y = std::max(0, -offset.y); y < std::min(size, size - offset.y); ++y)
            for (int x = std::max(0, -offset.x); x < std::min(size, size - offset.x); ++x)
                if (samples[y * size + x].a == 0 && plain[(y + offset.y) * size + x + offset.x].a > 0)
                    samples[y * size + x] = {kInk, 1};
    }
}

Bitmap Shrink(const std::vector<Vec4>& samples, int size, int factor) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vec4 sum{0};
            for (int i = 0; i < factor * factor; ++i)
                sum += samples[(y * factor + i / factor) * size * factor + x * factor + i % factor];
            // Clear samples add no colour, so dividing by the coverage keeps edges from darkening:
            // with factor 2, one covered sample in four gives its full colour at alpha 0.25.
            const Vec4 color(sum.a > 0 ? Vec3(sum) / sum.a : kInk, sum.a / (factor * factor));
            // Sample rows run upward and bitmap rows downward, hence the flipped y.
            for (int channel = 0; channel < 4; ++channel)
                bitmap.At(x, size - 1 - y)[channel] = static_cast<std::uint8_t>(std::lround(color[channel] * 255));
        }
    return bitmap;
}

}  // namespace

void PortraitView::OnRead(const Json& json) const {
    if (size < 16 || size > 1024) json.Fail("the size must be from 16 to 1024");
    if (centre.has_value() != (span > 0)) json.Fail("centre and span go together");
}

Bitmap DrawPortrait(const ModelData& model, const PortraitView& view) {
    const int factor = view.size > 256 ? 2 : 3;
    Film film{AngleAxis(-view.roll, kForward) * AngleAxis(-view.pitch, kRight) * AngleAxis(view.yaw, kUp),
              view.size * factor};
    // The margin leaves room for the outline and two pixels more, in fine samples like the film
    // itself.
    film.Fit(model, (view.outline + 2) * factor);
    if (view.centre) {
        // The view's centre is a point of the model, while the film's is compared after turning.
        film.centre = film.turn * *view.centre;
        film.pixelsPerMetre = film.size / view.span;
    }
    const Lighting lighting(model, film.turn);
    std::vector<Vec4> samples;
    // Highlights can exceed 1, which would not fit a byte in Shrink.
    for (const Fragment& fragment : Expose(model, film))
        samples.push_back(fragment.depth < kFar ? Vec4(glm::min(lighting.ColorOf(fragment), 1.0f), 1) : Vec4(0));
    if (view.outline > 0) DrawOutline(samples, film.size, view.outline * factor);
    return Shrink(samples, view.size, factor);
}

}  // namespace Velmora::Bake
