/*
 * Writes three sets of pictures into subfolders: a contact sheet for each group of baked models,
 * each baked sprite page as a PNG, and the animation clips by way of DrawAllClips. The model
 * groups and sprite pages are found by listing the baked folders, so those must have been filled
 * beforehand.
 */
#include "dev/ContactSheets.h"

#include <set>

#include "bake/models/Preview.h"
#include "dev/ClipSheet.h"
#include "engine/core/Bytes.h"
#include "engine/render/AtlasData.h"

namespace Velmora::Dev {
namespace {

void WriteModelSheets(const Path& programFolder, const Path& folder) {
    const Path models = programFolder / "baked/models";
    std::set<std::string> groups;
    // A group is the first part of the path below the models folder; the set keeps it once however
    // many models it holds.
    for (const Path& file : ListFiles(models, ".model")) groups.insert(*Path(NameBelow(models, file)).begin());
    for (const std::string& group : groups)
        Bake::DrawContactSheet(programFolder / "content", group, folder / (group + ".png"));
}

void WriteSpriteSheets(const Path& programFolder, const Path& folder) {
    const Path pages = programFolder / "baked/sprites";
    for (const Path& file : ListFiles(pages, ".page")) {
        PageData levels;
        ByteReader(ReadFile(file), file.string())(levels);
        Bitmap& page = levels.levels.at(0);
        // Over a middle tone, on which both ink and white show. The page is premultiplied.
        constexpr int kBackdrop = 140;
        // Colours already hold their share of alpha, so only the backdrop is scaled: black at
        // alpha 128 becomes 140 * 127 / 255 = 69. Alpha is overwritten last because the channels
        // need it.
        for (size_t pixel = 0; pixel < page.pixels.size(); pixel += 4) {
            std::uint8_t* const rgba = &page.pixels[pixel];
            for (int channel = 0; channel < 3; ++channel)
                rgba[channel] = rgba[channel] + kBackdrop * (255 - rgba[3]) / 255;
            rgba[3] = 255;
        }
        page.SavePng(folder / (NameBelow(pages, file) + ".png"));
    }
}

}  // namespace

void WriteContactSheets(const GameOptions& options, const Path& folder) {
    WriteModelSheets(options.programFolder, folder / "models");
    WriteSpriteSheets(options.programFolder, folder / "sprites");
    DrawAllClips(options, folder / "clips");
}

}  // namespace Velmora::Dev
