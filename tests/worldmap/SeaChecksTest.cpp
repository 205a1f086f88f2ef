/*
 * Gives the sea route check a list of ports with two misplaced berths and expects errors that name
 * the ports concerned. `BrokenBerths` edits the text of the real list, the test starts a game on
 * that copy, and only the check called "sea routes" is run before the errors are collected.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/Content.h"
#include "engine/scene/ContentChecks.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

/// The real list of ports, with Porto Luff's berth moved ashore and Wide Berth's beside Central Meridian's.
std::string BrokenBerths() {
    // A game must be running for the content to be found. It ends with this lambda, before the
    // test starts its own.
    std::string ports = [] {
        TestGame real;
        std::ifstream file(*Content::Find("templates/map/EachPort.json"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    const auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = ports.find(from);
        // The entry must match to the last space. If the list has changed, this fails the test and
        // leaves the text as it is.
        ASSERT_NE(at, std::string::npos) << from;
        ports.replace(at, from.size(), to);
    };
    replace(R"("place": [-8.8, 0, 3], "berth": [-0.4, 0, -1])", R"("place": [-8.8, 0, 3], "berth": [0, 0, 0])");
    replace(R"("place": [-17.4, 0, -0.9], "berth": [1.05, 0, -0.5])",
            R"("place": [-12.1, 0, -0.7], "berth": [0.5, 0, -1.1])");
    return ports;
}

TEST(SeaChecks, FindBerthsAshoreAndPortsTooClose) {
    TestGame game({{"templates/map/EachPort.json", BrokenBerths()}});
    for (const ContentChecks::Check& check : Global<ContentChecks>().all)
        if (check.name == "sea routes") check.run();
    const std::string errors = game.TakeErrors();
    EXPECT_NE(errors.find("no route leads from ship/Ports/Central_Meridian to the berth of ship/Ports/Porto_Luff"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("the best ship needs no day from ship/Ports/Central_Meridian to ship/Ports/Wide_Berth"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("Central_Meridian is 0 days from its nearest neighbour"), std::string::npos) << errors;
}

}  // namespace
}  // namespace Velmora
