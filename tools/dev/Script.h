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
    /// Lifts the fingers that `press` steps left down, as after a step that failed.
    void ReleaseFingers();

private:
    struct Step {
        size_t minWords, maxWords;
        std::string_view usage;
        void (Script::*run)(const Words&);
    };

    void Tap(const Words& words);
    void Hold(const Words& words);
    void Press(const Words& words);
    void Release(const Words& words);
    void Drag(const Words& words);
    void Pinch(const Words& words);
    void Draw(const Words& words);
    void Slide(const Words& words);
    void Type(const Words& words);
    void Key(const Words& words);
    void Wait(const Words& words);
    void Expect(const Words& words);
    void ExpectNo(const Words& words);
    void ExpectSave(const Words& words);
    void Fight(const Words& words);
    void Pass(const Words& words);
    void PrintWhere(const Words& words);
    void Open(const Words& words);
    void Shot(const Words& words);
    void PrintWidgets(const Words& words);

    /// Waits until a target can be touched and has come to rest, and says where.
    Vec2 Reach(const std::string& name);

    Simulation& _game;
    Hand _hand;
    Photographer _photographer;
    /// The fingers that are down, by the target that each was pressed on.
    std::map<std::string, int> _fingers;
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
