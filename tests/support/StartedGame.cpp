/*
 * Starts a game from its real Preload scene, with numbered scenes that hold nothing, and then
 * creates or loads a player through GameManager. Slot names come from SlotFile in every case, so
 * SlotPath points at the slot that Create used.
 */
#include "support/StartedGame.h"

#include "engine/platform/Device.h"

namespace Velmora {
namespace {

constexpr int kLastSceneIndex = 25;

TestGame::Files EmptyScenes() {
    std::string list = R"({ "Preload": { "index": 0, "file": "Preload" })";
    // Each entry brings its own leading comma, as Preload has opened the list. Index 7 adds "7"
    // with index 7 and the file Empty.
    for (int index = 1; index <= kLastSceneIndex; ++index)
        list += fmt::format(R"(, "{0}": {{ "index": {0}, "file": "Empty" }})", index);
    // Rooms that a screen lays over the town are its own, and come whole.
    list += R"(, "06.Forge": { "file": "rooms/Forge" }, "05.Captain's quarter": { "file": "rooms/CaptainQuarter" })";
    return {{"Scenes.json", list + "}"}, {"scenes/Empty.json", R"({ "objects": [] })"}};
}

}  // namespace

StartedGame::StartedGame(const Path& dataFolder) : TestGame(EmptyScenes(), {}, {.dataFolder = dataFolder}) {
    Global<Stage>().Load(0);
    Frames(3);
}

void StartedGame::Create(int slot, const std::string& name) {
    // The file name is entered first, because creating or loading a user takes no slot of its own.
    Manager().EnterPlayerFilename(SlotFile::Name(slot));
    Manager().CreateUser();
    Manager().RegisterPlayerName(SlotFile::Name(slot), name);
    Frames(10);
}

bool StartedGame::Load(int slot) {
    Manager().EnterPlayerFilename(SlotFile::Name(slot));
    return Manager().LoadUser();
}

Path StartedGame::SlotPath(int slot) {
    return Device::DataFolder() / "PlayerSlots" / SlotFile::Name(slot);
}

}  // namespace Velmora
