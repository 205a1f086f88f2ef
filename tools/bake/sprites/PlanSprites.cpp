/*
 * Plans the sprite work in two stages. The jobs of `PlanPictures` draw the SVG files into PNGs;
 * `PlanSprites` measures those PNGs while it is still planning, so they must exist before it is
 * called. It sorts the pictures into groups, lays each group out on pages, and returns a job for
 * each page and one for the index that tells where each sprite lies.
 */
#include "bake/sprites/PlanSprites.h"

#include <map>

#include "bake/sprites/Drawing.h"
#include "bake/sprites/Pages.h"
#include "engine/core/Bytes.h"

namespace Velmora::Bake {
namespace {

std::vector<Path> DrawingFiles(const Path& art) {
    std::vector<Path> files = ListFiles(art, ".svg");
    std::erase_if(files, Drawing::IsShared);
    return files;
}

std::vector<Path> SharedFilesFor(const Path& art, const Path& drawing) {
    std::vector<Path> files = ListFiles(art, ".svg");
    // Keeps the shared files whose folder holds the drawing at any depth. Appending "" ends the
    // folder with a separator, without which "art/ship" would also match drawings in "art/ships".
    std::erase_if(files, [&](const Path& file) {
        return !Drawing::IsShared(file) || !drawing.string().starts_with((file.parent_path() / "").string());
    });
    return files;
}

Path PictureFile(const Path& folder, const Figure& figure) {
    return folder / "pictures" / (figure.name + ".png");
}

Picture Measure(const std::string& name, const Path& png) {
    Picture picture;
    picture.sprite.name = name;
    picture.png = png;
    std::tie(picture.pixels.x, picture.pixels.y) = Bitmap::MeasurePng(png);
    // A PNG 96 pixels wide counts as 64 units at the default of 1.5. `GroupPictures` replaces this
    // for drawings, whose figures may have a scale of their own.
    picture.sprite.size = Vec2(picture.pixels) / kPixelsPerUnit;
    return picture;
}

/// Sprites of one group share pages: a screen is drawn from few textures, and loads none that it does not show.
std::string GroupOf(const std::string& sprite) {
    // A name without a slash is its own group, since `substr` then takes the whole of it.
    // "icons/x" goes to "theme", and each illustration gets pages to itself.
    const std::string folder = sprite.substr(0, sprite.find('/'));
    if (folder == "illustrations") return sprite;
    return folder == "icons" ? "theme" : folder;
}

std::map<std::string, std::vector<Picture>> GroupPictures(const Folders& folders) {
    const Path art = folders.content / "art", icons = folders.baked / "icons";
    // The map is sorted by group name, which gives the groups a fixed order in the index.
    std::map<std::string, std::vector<Picture>> groups;
    for (const Path& file : DrawingFiles(art)) {
        const Drawing drawing(art, file);
        for (const Figure& figure : drawing.Figures()) {
            if (!figure.isOnPage) continue;
            Picture picture = Measure(figure.name, PictureFile(folders.baked, figure));
            picture.sprite.size = figure.size;
            picture.sprite.border = figure.border;
            groups[GroupOf(figure.name)].push_back(picture);
        }
    }
    // Faces lie apart from the other models: a level's bars show the captain's and her foes', and no other icon.
    for (const Path& png : ListFiles(icons, ".png")) {
        const std::string name = NameBelow(icons, png);
        const bool isFace = name.starts_with("characters/Person/") || name.starts_with("enemies/");
        groups[isFace ? "faces" : "models"].push_back(Measure("models/" + name, png));
    }
    return groups;
}

std::string BytesOf(const auto& record) {
    ByteWriter writer;
    writer(record);
    return writer.Bytes();
}

Job PageJob(const Page& page) {
    std::vector<Path> inputs;
    inputs.reserve(page.pictures.size());
    for (const Picture& picture : page.pictures) inputs.push_back(picture.png);
    // The page is captured by value, because the job runs after the page it was planned from is
    // gone. Painting waits until then.
    return {"page " + page.name, inputs, "", [page](const Path& output) {
                WriteFile(output / "sprites" / (page.name + ".page"), BytesOf(PageData::Of(PaintPage(page))));
            }};
}

}  // namespace

std::vector<Job> PlanPictures(const Folders& folders) {
    const Path art = folders.content / "art";
    std::vector<Job> jobs;
    for (const Path& file : DrawingFiles(art)) {
        const std::vector<Path> shared = SharedFilesFor(art, file);
        // The shared files count as inputs too, since their definitions are part of what is drawn.
        std::vector<Path> inputs = shared;
        inputs.push_back(file);
        jobs.push_back({NameBelow(folders.content, file) + ".svg", inputs, "", [=](const Path& output) {
                            // The drawing is read anew when the job runs. One job writes the PNGs
                            // of all its figures, even those that `GroupPictures` leaves off the
                            // pages.
                            const Drawing drawing(art, file);
                            for (const Figure& figure : drawing.Figures())
                                drawing.Rasterise(figure, shared, PictureFile(output, figure));
                        }});
    }
    return jobs;
}

std::vector<Job> PlanSprites(const Folders& folders) {
    std::vector<Job> jobs;
    AtlasData atlas;
    for (const auto& [group, pictures] : GroupPictures(folders)) {
        for (const Page& page : LayOutPages(group, pictures)) {
            jobs.push_back(PageJob(page));
            // The sprites are collected from the finished pages, not from the groups, because
            // `LayOutPages` fills in their page and area on its own copies.
            for (const Picture& picture : page.pictures) atlas.sprites.push_back(picture.sprite);
        }
    }
    const std::string index = BytesOf(atlas);
    // The index has no input files; its bytes, already complete at planning, are handed to the job
    // directly.
    jobs.push_back({"index", {}, index, [index](const Path& output) { WriteFile(output / "sprites/index", index); }});
    return jobs;
}

}  // namespace Velmora::Bake
