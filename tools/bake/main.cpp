/*
 * Runs the whole bake from the command line, or just the model preview if the first argument is
 * `preview`. The bakers run in the order of the list, so moving an entry can leave a later one
 * without its input. Two entries are called sprites because they share that folder of code. The
 * exit code is 0 only if no failure was reported.
 */
#include <fmt/format.h>

#include "bake/Baker.h"
#include "bake/fonts/PlanFonts.h"
#include "bake/models/PlanModels.h"
#include "bake/models/Preview.h"
#include "bake/navigation/PlanNavigation.h"
#include "bake/sound/PlanSound.h"
#include "bake/sprites/PlanSprites.h"

using namespace Velmora::Bake;

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == std::string_view("preview")) return RunPreview({argv + 2, argv + argc});
    if (argc != 4) {
        fmt::print(stderr, "Usage: velmora-bake PROJECT OUTPUT CACHE\n");
        return 1;
    }
    const Velmora::Path project = argv[1];
    const Folders folders{.project = project, .content = project / "content", .baked = argv[2], .cache = argv[3]};
    // Sprites come after models, whose icons they pack, and navigation after both.
    const std::vector<Baker> bakers = {
        {"models", PlanModels},   {"sprites", PlanPictures}, {"navigation", PlanNavigation},
        {"sprites", PlanSprites}, {"sound", PlanSound},      {"fonts", PlanFonts},
    };
    const std::vector<std::string> failures = RunBakers(bakers, folders);
    for (const std::string& failure : failures) fmt::print(stderr, "error: {}\n", failure);
    return failures.empty() ? 0 : 1;
}
