/*
 * Colours faces and sets sway in a fixed order: bands, the paint formula, gradients, then swayBy.
 * Each entry of `bands` or `gradient` becomes a Node of its own, which shares the scope and
 * refuses the keys it did not read. Bands cut the geometry itself, so the later steps see the
 * smaller faces.
 */
#include "bake/models/Modifiers.h"

namespace Velmora::Bake {
namespace {

/// The edges of bands along an axis, from a number of equal bands or a list of the cuts between them.
std::vector<float> ReadEdges(const Json& cuts, float from, float to) {
    // Four bands from 0 to 2 give 0, 0.5, 1, 1.5 and 2. Listed cuts are taken as they stand and
    // must ascend, because PaintBands finds a band by binary search.
    std::vector<float> edges{from};
    if (cuts.IsArray())
        Append(edges, FromJson<std::vector<float>>(cuts));
    else
        for (float i = 1, count = std::round(cuts.Float()); i < count; ++i) edges.push_back(Lerp(from, to, i / count));
    edges.push_back(to);
    return edges;
}

/// Cuts the faces of one band into blocks, staggered from band to band like masonry.
Faces CutIntoBlocks(const Face& face, int bandAxis, int band, float length) {
    // Blocks are divided along the longer side of the face, of the two axes that the bands do not
    // use.
    const int first = (bandAxis + 1) % 3, second = (bandAxis + 2) % 3;
    const Bounds bounds = BoundsOf({{.faces = {face}}});
    const int axis = bounds.Size()[first] > bounds.Size()[second] ? first : second;
    Faces blocks{face};
    for (float i = std::floor(bounds.min[axis] / length) - 1; i * length < bounds.max[axis]; ++i) {
        // Odd bands shift by half a block: with length 2, i = 1 cuts near 2 in even bands and near
        // 3 in odd ones. The random part depends only on i and the band, so faces cut along the
        // same axis get matching joints.
        const float cut = (i + band % 2 * 0.5f + 0.15f * RandomAt(Vec3(i, band, 0), 0).x) * length;
        // Negative for a cut outside the face; the test below also drops cuts that would leave a
        // sliver at either end.
        const float clearance = std::min(cut - bounds.min[axis], bounds.max[axis] - cut);
        if (clearance > length * 0.2f) Slice(blocks, glm::mat3(1)[axis], cut);
    }
    return blocks;
}

/// Planks, courses of stone, rows of tiles, stripes and the layers of a landscape.
void PaintBands(Node& node, Pieces& pieces) {
    const auto [cuts, axis] = AxisMember(node.json);
    const Bounds bounds = BoundsOf(pieces);
    const std::vector<float> edges = ReadEdges(node.Require(cuts.Key()), bounds.min[axis], bounds.max[axis]);
    const std::vector<Color> colors = node.Colors("colors");
    const float vary = node.Get("vary", colors.empty() ? 0.1f : 0.0f), seam = node.Get("seam", 0.0f);
    const float blockLength = node.Get("blocks", 0.0f);
    // Drawn once for each entry, so all pieces share it and an undivided band has the same tone on
    // each of them.
    const std::uint64_t seed = node.scope.random.Next();
    node.RefuseUnreadKeys();

    for (Piece& piece : pieces) {
        // Cutting at the edges first leaves each face within one band, so its centre is enough to
        // tell which.
        for (const float edge : edges) Slice(piece.faces, glm::mat3(1)[axis], edge);
        Faces painted;
        for (const Face& face : piece.faces) {
            // Searching only the inner edges keeps the index in range: with edges 0, 1, 2 and 3, a
            // centre at 1.5 gives band 1 and one at 3 gives band 2.
            const int band =
                std::upper_bound(edges.begin() + 1, edges.end() - 1, face.Centre()[axis]) - edges.begin() - 1;
            const bool runsAcross = std::abs(face.Normal()[axis]) < 0.99f, inBlocks = blockLength > 0 && runsAcross;
            for (Face& block : inBlocks ? CutIntoBlocks(face, axis, band, blockLength) : Faces{face}) {
                if (!colors.empty()) block.Fill(colors[band % colors.size()]);
                const float tone = 1 + vary * RandomAt(inBlocks ? block.Centre() : Vec3(band), seed).x;
                for (Corner& corner : block.corners) {
                    // The seam lightens the lower edge and darkens the upper: a seam of 0.5 gives
                    // factors of 1.15 and 0.65. A face square to the axis gets 0.3, which cancels
                    // the seam.
                    const float across =
                        runsAcross ? InverseLerp(edges[band], edges[band + 1], corner.position[axis]) : 0.3f;
                    corner.color = Brightened(corner.color, tone * (1 + seam * (0.3f - across)));
                }
                painted.push_back(std::move(block));
            }
        }
        piece.faces = std::move(painted);
    }
}

void PaintByFormula(Scope& scope, const Json& formula, Face& face) {
    const Vec3 normal = face.Normal();
    scope.Set("nx", normal.x);
    scope.Set("ny", normal.y);
    scope.Set("nz", normal.z);
    // The first corner's colour stands for the whole face.
    scope.Set("color", ToJson(face.corners[0].color));
    const Json color = EvaluateAt(scope, formula, face.Centre());
    // A result that is not true leaves the face as it was, so a formula can paint just some faces.
    if (IsTrue(color)) face.Fill(scope.ToColor(color));
}

void PaintGradient(Node& node, Pieces& pieces) {
    const auto [member, axis] = AxisMember(node.json);
    const Vec2 range = FromJson<Vec2>(node.Require(member.Key()));
    const Color color = node.scope.ToColor(node.Require("color"));
    const float amount = node.Get("amount", 1.0f);
    node.RefuseUnreadKeys();
    ForEachCorner(pieces, [&](Corner& corner) {
        corner.color = Lerp(corner.color, color, amount * InverseLerp(range.x, range.y, corner.position[axis]));
    });
}

void ForEachEntry(Node& node, std::string_view key, Pieces& pieces, void (*paint)(Node&, Pieces&)) {
    if (const auto entries = node.Find(key))
        for (const Json* entry : entries->OneOrMany()) {
            // The node only refers to its entry, which lives in `entries`, so it must not outlast
            // this loop.
            Node settings(*entry, node.scope);
            paint(settings, pieces);
        }
}

}  // namespace

void Paint(Node& node, Pieces& pieces) {
    Scope scope(node.scope, 1);
    ForEachEntry(node, "bands", pieces, PaintBands);
    // Fetched unevaluated, because the formula has to be worked out afresh for each face.
    if (const Json* formula = node.Raw("paint"))
        ForEachFace(pieces, [&](Face& face) { PaintByFormula(scope, *formula, face); });
    ForEachEntry(node, "gradient", pieces, PaintGradient);
    if (const Json* formula = node.Raw("swayBy"))
        ForEachCorner(pieces,
                      [&](Corner& corner) { corner.sway += EvaluateAt(scope, *formula, corner.position).Float(); });
}

}  // namespace Velmora::Bake
