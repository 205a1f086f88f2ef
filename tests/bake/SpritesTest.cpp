/*
 * Bakes small SVG drawings in a temporary folder and checks the files that come out. The fixture's
 * tests write drawings below the content folder, run the picture and sprite plans over it, then
 * read back the index and the pages it points to. Writing has to come before baking, and baking
 * before reading. The page layout is tested alone, on bare sizes with no files.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bake/sprites/Pages.h"
#include "bake/sprites/PlanSprites.h"
#include "engine/core/Bytes.h"

namespace Velmora::Bake {
namespace {

class SpriteBaker : public testing::Test {
protected:
    void Write(const std::string& file, std::string_view svg) const { WriteFile(_folders.content / "art" / file, svg); }
    bool IsBaked(const std::string& file) const { return exists(_folders.baked / file); }

    // The strings that come back are failures, so an empty list means that the bake succeeded.
    std::vector<std::string> Bake() const {
        return RunBakers({{"sprites", PlanPictures}, {"sprites", PlanSprites}}, _folders);
    }

    template <class T>
    T Read(const std::string& file) const {
        T record;
        const std::string bytes = ReadFile(_folders.baked / "sprites" / file);
        ByteReader(bytes, file)(record);
        return record;
    }

    // An unknown name gives an index equal to the size, so at() throws and the test fails instead
    // of reading past the end.
    SpriteData Find(const std::string& name) const {
        const std::vector<SpriteData> sprites = Read<AtlasData>("index").sprites;
        return sprites.at(std::ranges::find(sprites, name, &SpriteData::name) - sprites.begin());
    }

    /// The pixel at a share of a sprite's width and height.
    glm::ivec4 Sample(const SpriteData& sprite, Vec2 share) const {
        // The index keeps areas as shares of the page, so they are scaled by the page's size here.
        // Shares below 0 or above 1 reach into the padding around the sprite.
        const Bitmap page = Read<PageData>(sprite.page + ".page").levels.at(0);
        const glm::ivec2 at = (sprite.area.min + sprite.area.Size() * share) * Vec2(page.width, page.height);
        const std::uint8_t* pixel = page.At(at.x, at.y);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

private:
    // These three are initialised in the order they stand in, each from the one before, so they
    // must not be reordered.
    TemporaryFolder _folder;
    Path _root = _folder.Location();
    Folders _folders{_root, _root / "content", _root / "baked", _root / "cache"};
};

TEST_F(SpriteBaker, PacksSheetsAndSingleDrawingsWhereTheIndexSays) {
    // The sheet draws this shape by its id from another file, and the shape takes its red from the
    // sheet's own fill. It covers 10 of the 20 units of width, so a sample at 0.25 is red and one
    // at 0.9 is empty.
    Write("_parts.svg", R"(<svg><rect id="leftHalf" width="10" height="20"/></svg>)");
    Write("icons/Sheet.svg", R"(<svg viewBox="0 0 20 20" fill="#F00">
        <symbol id="Half"><use href="#leftHalf"/></symbol>
        <symbol id="Wide" viewBox="0 0 40 20" data-border="1 2 3 4"><rect width="40" height="20" fill="#00F"/></symbol>
    </svg>)");
    Write("theme/Plain.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="#0F0"/></svg>)");
    Write("logo/Apart.svg", R"(<svg viewBox="0 0 8 8"></svg>)");
    Write("logo/ForTheBaker.svg", R"(<svg viewBox="0 0 8 8" data-page="none"></svg>)");
    ASSERT_EQ(Bake(), std::vector<std::string>());
    EXPECT_TRUE(IsBaked("pictures/logo/ForTheBaker.png"));
    EXPECT_EQ(std::ranges::count(Read<AtlasData>("index").sprites, "logo/ForTheBaker", &SpriteData::name), 0)
        << "a picture for the baker alone goes on no page";

    const SpriteData half = Find("icons/Half"), wide = Find("icons/Wide"), plain = Find("theme/Plain");
    EXPECT_EQ(wide.size, Vec2(40, 20));
    EXPECT_EQ(wide.border, Vec4(1, 2, 3, 4));
    EXPECT_EQ(plain.page, half.page);
    EXPECT_NE(Find("logo/Apart").page, half.page);
    EXPECT_EQ(Sample(half, {0.25f, 0.5f}), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Sample(half, {0.9f, 0.5f}), glm::ivec4(0)) << "the page is premultiplied";
    EXPECT_EQ(Sample(wide, {0.95f, 0.95f}), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(Sample(plain, {-0.1f, 1.1f}), glm::ivec4(0, 255, 0, 255)) << "the padding repeats the edge";

    // The whole mip chain is baked, each level half the one before, down to a pixel.
    const std::vector<Bitmap> levels = Read<PageData>(half.page + ".page").levels;
    // Halves are rounded down but never below 1, so a side of 5 goes 5, 2, 1 and then stays at 1
    // while the other side shrinks.
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].width, std::max(1, levels[i - 1].width / 2));
        EXPECT_EQ(levels[i].height, std::max(1, levels[i - 1].height / 2));
    }
    EXPECT_EQ(levels.back().width * levels.back().height, 1);
}

TEST_F(SpriteBaker, NamesTheFileOfABadDrawing) {
    for (const char* svg :
         {"no picture", R"(<svg></svg>)", R"(<svg viewBox="0 0 8 8" data-border="4 0 4 0"></svg>)",
          R"(<svg viewBox="0 0 8 8"><use href="#missing"/></svg>)", R"(<svg viewBox="0 0 8 8"><g></svg>)",
          R"(<svg viewBox="0 0 1400 8"></svg>)", R"(<svg viewBox="0 0 8 8" data-page="apart"></svg>)"}) {
        // The same file is overwritten each time, so a bake sees one bad drawing and the failure
        // can only come from that one.
        Write("theme/Broken.svg", svg);
        const std::vector<std::string> failures = Bake();
        ASSERT_FALSE(failures.empty()) << svg;
        EXPECT_NE(failures.front().find("theme/Broken"), std::string::npos) << failures.front();
    }
}

TEST(SpritePages, OverflowOntoFurtherPagesWithoutOverlapping) {
    std::vector<Picture> pictures(60);
    for (int i = 0; Picture & picture : pictures) {
        // The remainder is taken before the 100 is added, so sides run from 100 to 599. Picture 14
        // gets 518 % 500 + 100 = 118 by 1274 % 500 + 100 = 374.
        picture.pixels = {100 + i * 37 % 500, 100 + i * 91 % 500};
        ++i;
    }
    const std::vector<Page> pages = LayOutPages("many", pictures);
    EXPECT_GT(pages.size(), 1u);
    size_t placed = 0;
    for (const Page& page : pages) {
        EXPECT_LE(std::max(page.pixels.x, page.pixels.y), 2048);
        placed += page.pictures.size();
        // Two pictures overlap where the larger of their starts is less than the smaller of their
        // ends on both axes. A picture always overlaps itself, so the right count is 1, not 0. The
        // comparison is strict, so pictures that merely touch are accepted.
        for (const Picture& a : page.pictures)
            EXPECT_EQ(std::ranges::count_if(page.pictures,
                                            [&](const Picture& b) {
                                                return glm::all(
                                                    glm::lessThan(glm::max(a.place, b.place),
                                                                  glm::min(a.place + a.pixels, b.place + b.pixels)));
                                            }),
                      1);
    }
    // Pages that drop or repeat a picture could still pass the overlap check, so the total is
    // compared too.
    EXPECT_EQ(placed, pictures.size());
}

}  // namespace
}  // namespace Velmora::Bake
