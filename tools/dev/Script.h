#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dev/Hand.h"

namespace Velmora::Dev {

/// Carries out the steps of a play script, one line at a time. docs/dev-tool.md describes them.
class Script {
public:
    using Words = std::vector<std::string>;
    /// Takes a screenshot for the `shot` step.
    using Photographer = std::function<void(const Path& file)>;

    Script(Simulation& game, Photographer photographer);

    /// Throws an `Error` that says why the step failed.
    void Run(std::string_view line);

private:
    struct Step {
        size_t minWords, maxWords;
        std::string_view usage;
        void (Script::*run)(const Words&);
    };

    void Wait(const Words& words);
    void Open(const Words& words);
    void Shot(const Words& words);
    void Key(const Words& words);

    Simulation& _game;
    Hand _hand;
    Photographer _photographer;
};

/// Starts a game and follows a script file. Comments at its top may set up the run:
/// "// save: town.json", "// seed: 3" and "// date: 2025-12-24".
void PlayFile(const Path& file, GameOptions options, const Script::Photographer& photographer);
/// Follows standard input, answering each step with "ok". Fails at the first step that does.
void PlayStandardInput(const GameOptions& options);

void SaveScreenshot(const Path& file);
/// Reads YYYY-MM-DD. Throws an `Error` for anything else.
DateTime ParseDate(const std::string& text);

}  // namespace Velmora::Dev
