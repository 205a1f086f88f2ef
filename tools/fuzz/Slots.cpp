// Feeds made-up slot files to the game's own slot reader, as the title screen does when it lists and loads them.
//
// The first byte chooses the form: odd, and the rest is encrypted first, so that the record's JSON is reached through
// the cipher; even, and the rest is the file as it stands, plain or not. A slot that is accepted is loaded and entered,
// written again, and read once more: it must come back the same, or a save would change the game it holds. With
// VELMORA_FUZZ_ACCEPTED set to a folder, each slot accepted is kept there.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "engine/core/Files.h"
#include "foundation/save/DataEncryption.h"
#include "support/StartedGame.h"

using namespace Velmora;

namespace {

void Fail(std::string_view what, std::string_view first, std::string_view second) {
    std::fprintf(stderr, "%.*s\nfirst:  %.*s\nsecond: %.*s\n", int(what.size()), what.data(), int(first.size()),
                 first.data(), int(second.size()), second.data());
    std::abort();
}

/// Loads slot 1 and gives what a save of it would write, decrypted.
std::string LoadAndSnapshot(StartedGame& game) {
    if (!game.Load(0)) return {};
    game.Frames(2);
    return DataEncryption::DecryptText(StartedGame::Manager().EncodeSnapshot());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static StartedGame game;
    if (size == 0) return -1;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file = (data[0] & 1) != 0 ? DataEncryption::EncryptText(rest) : std::string(rest);

    game.MakeCurrent();
    WriteFile(StartedGame::SlotPath(0), file);
    const bool isDamaged = StartedGame::Manager().IsSlotDamaged(SlotFile::Name(0));
    const std::string first = LoadAndSnapshot(game);
    // A damaged slot is never loaded, and one that is listed as sound always is.
    if (isDamaged != first.empty()) Fail(isDamaged ? "a damaged slot was loaded" : "a sound slot did not load", "", "");
    // Warnings about damage are expected; an error is not.
    if (const std::string errors = game.TakeErrors(); !errors.empty()) Fail("the game logged errors", errors, "");
    if (first.empty()) return 0;
    // scripts/fuzz.sh plays on from some of what was accepted.
    if (const char* keep = std::getenv("VELMORA_FUZZ_ACCEPTED"))
        WriteFile(Path(keep) / fmt::format("{:016x}.json", std::hash<std::string>()(file)), file);

    WriteFile(StartedGame::SlotPath(0), DataEncryption::EncryptText(first));
    const std::string second = LoadAndSnapshot(game);
    if (second != first) Fail("a slot changed when it was saved and loaded again", first, second);
    return 0;
}
