/*
 * Plans one copying job for each font file listed in the theme and fails at the first that doesn't
 * exist. The path is captured by value, because a job runs after the loop is over.
 */
#include "bake/fonts/PlanFonts.h"

#include "engine/data/Json.h"

namespace Velmora::Bake {

std::vector<Job> PlanFonts(const Folders& folders) {
    const Json theme = Json::Load(folders.content / "Theme.json");
    std::vector<Job> jobs;
    for (const Json& font : theme["fonts"].Elements()) {
        const Path file = font.Text();
        if (!std::filesystem::exists(file)) font.Fail("the font {} is not installed", font.Text());
        const auto copy = [file](const Path& output) { WriteFile(output / "fonts" / file.filename(), ReadFile(file)); };
        jobs.push_back({.name = file.stem(), .inputs = {file}, .run = copy});
    }
    return jobs;
}

}  // namespace Velmora::Bake
