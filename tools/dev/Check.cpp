/*
 * Runs each registered content check in a new game of its own, with a temporary folder as the data
 * folder, and prints whether it passed. The errors of all checks gather in one set, and a single
 * error at the end joins them.
 */
#include <set>

#include "app/GameTypes.h"
#include "dev/Commands.h"
#include "engine/Game.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/ContentChecks.h"

namespace Velmora::Dev {

void Check(const GameOptions& given) {
    const TemporaryFolder folder;
    GameOptions options = given;
    options.dataFolder = folder.Location();

    // One broken file upsets everything that refers to it, but is worth telling only once.
    std::set<std::string> faults;
    // The list of checks can be read only once a game exists, so count starts at 1 to let the
    // first pass in and is then set from the list.
    for (size_t next = 0, count = 1; next < count; ++next) {
        const Game game(options, InstallGame);
        Global<Log>().printsErrors = false;
        const std::vector<ContentChecks::Check>& checks = Global<ContentChecks>().all;
        count = checks.size();
        try {
            checks[next].run();
        } catch (const std::exception& error) {
            LogError("{}", error.what());
        }
        const std::vector<std::string> errors = Global<Log>().TakeErrors();
        fmt::print("{} {}\n", errors.empty() ? "ok    " : "FAILED", checks[next].name);
        faults.insert(errors.begin(), errors.end());
    }
    if (!faults.empty()) throw Error("{}", fmt::join(faults, "\n"));
}

}  // namespace Velmora::Dev
