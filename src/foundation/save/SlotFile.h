#pragma once

#include "engine/core/Files.h"
#include "foundation/save/PlayerProgress.h"

namespace Velmora {

/// What a slot's file holds. docs/save-format.md describes it.
struct SlotFile {
    static constexpr int kSlotCount = 3;

    /// "Slot_1.json" for index 0.
    static std::string Name(int index);
    /// Throws an `Error` for a file that is not a record's JSON, plain or encrypted. The values are not yet checked.
    static SlotFile Read(const Path& file);
    /// The text of an encrypted file.
    static std::string Encode(const PlayerProgress& progress);

    PlayerProgress progress;
    bool isPlain = false;
};

}  // namespace Velmora
