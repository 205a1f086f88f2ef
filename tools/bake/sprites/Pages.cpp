#include "bake/sprites/Pages.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace Velmora::Bake {
namespace {

constexpr int kPageSize = 2048;
/// Pixels round each picture that repeat its edge, so that filtering never reaches a neighbour.
constexpr int kPadding = 4;

/// A page being filled: how far down each column of pixels is taken.
class Skyline {
public:
    /// Takes the highest free place for a box, if there is one.
    std::optional<glm::ivec2> Take(glm::ivec2 size) {
        glm::ivec2 best{0, kPageSize};
        for (int x = 0; x + size.x <= kPageSize; ++x) {
            if (x > 0 && _depths[x] == _depths[x - 1]) continue;
            const int y = *std::max_element(_depths.begin() + x, _depths.begin() + x + size.x);
            if (y < best.y) best = {x, y};
        }
        if (best.y + size.y > kPageSize) return std::nullopt;
        std::fill_n(_depths.begin() + best.x, size.x, best.y + size.y);
        return best;
    }

private:
    std::vector<int> _depths = std::vector<int>(kPageSize);
};

/// Fills a page and returns the pictures that it has no room for.
std::vector<Picture> Fill(Page& page, const std::vector<Picture>& pictures) {
    Skyline skyline;
    std::vector<Picture> rest;
    for (const Picture& picture : pictures) {
        const glm::ivec2 padded = picture.pixels + 2 * kPadding;
        if (const auto corner = skyline.Take(padded)) {
            page.pictures.emplace_back(picture).place = *corner + kPadding;
            page.pixels = glm::max(page.pixels, *corner + padded);
        } else {
            rest.push_back(picture);
        }
    }
    for (Picture& picture : page.pictures) {
        const Vec2 whole = page.pixels;
        picture.sprite.page = page.name;
        picture.sprite.area = {Vec2(picture.place) / whole, Vec2(picture.place + picture.pixels) / whole};
    }
    return rest;
}

}  // namespace

std::vector<Page> LayOutPages(const std::string& group, std::vector<Picture> pictures) {
    std::ranges::sort(pictures, {}, [](const Picture& p) { return std::pair(-p.pixels.y, p.sprite.name); });
    std::vector<Page> pages;
    while (!pictures.empty()) {
        Page page;
        page.name = fmt::format("{}-{}", group, pages.size());
        pictures = Fill(page, pictures);
        if (page.pictures.empty())
            throw Error("{}: a sprite can be at most {} pixels wide and high", pictures.front().sprite.name,
                        kPageSize - 2 * kPadding);
        pages.push_back(std::move(page));
    }
    return pages;
}

Bitmap PaintPage(const Page& page) {
    Bitmap canvas(page.pixels.x, page.pixels.y);
    for (const Picture& picture : page.pictures) {
        Bitmap bitmap = Bitmap::LoadPng(picture.png);
        for (int y = -kPadding; y < bitmap.height + kPadding; ++y)
            for (int x = -kPadding; x < bitmap.width + kPadding; ++x)
                std::copy_n(bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1)), 4,
                            canvas.At(picture.place.x + x, picture.place.y + y));
    }
    return canvas;
}

}  // namespace Velmora::Bake
