/*
 * Plays the view scripts whose names contain a given text and photographs what they show, through
 * a callback handed to each script. Faults of cost, layout and playing gather in one list, which
 * is thrown as a single error at the end.
 */
#include "dev/Commands.h"
#include "dev/ContactSheets.h"
#include "dev/Script.h"
#include "engine/core/Error.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Inspection.h"

namespace Velmora::Dev {
namespace {

constexpr int kTriangleBudget = 50000;
constexpr int kDrawCallBudget = 150;

}  // namespace

void Gallery(const GameOptions& options, const Path& folder, const std::string& only) {
    std::vector<std::string> faults;
    const auto photograph = [&](const Path& name) {
        // The first frame of a view also draws the shadows of all that stands still, which later frames keep.
        Renderer::CaptureFrame();
        SaveScreenshot(folder / name);
        const FrameCost cost = Renderer::LastFrame();
        fmt::print("{}: {} triangles, {} draw calls\n", (folder / name).string(), cost.triangles, cost.drawCalls);
        if (cost.triangles > kTriangleBudget || cost.drawCalls > kDrawCallBudget)
            faults.push_back(fmt::format("{}: over the budget of {} triangles and {} draw calls", name.string(),
                                         kTriangleBudget, kDrawCallBudget));
        for (const std::string& fault : LayoutFaults()) faults.push_back(name.string() + ": " + fault);
    };

    int scripts = 0;
    for (const Path& script : ListFiles(ProjectFolder() / "tests/views", ".play")) {
        // An empty text is found in every name, so it plays them all.
        if (script.stem().string().find(only) == std::string::npos) continue;
        ++scripts;
        try {
            PlayFile(script, options, photograph);
        } catch (const Error& error) {
            // A script that fails ends there, but the others still play.
            faults.emplace_back(error.what());
        }
    }
    // Without this a mistyped name would pass, having looked at nothing.
    if (scripts == 0) faults.push_back(fmt::format("no script of tests/views/ has \"{}\" in its name", only));
    // Written before the throw, so a full run with faults still leaves its sheets.
    if (only.empty()) WriteContactSheets(options, folder);
    if (!faults.empty()) throw Error("{}", fmt::join(faults, "\n"));
}

}  // namespace Velmora::Dev
