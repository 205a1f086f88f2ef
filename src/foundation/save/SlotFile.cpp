/*
 * Turns a slot's file into a `PlayerProgress` and back: `Read` takes plain or encrypted JSON,
 * while `Encode` gives only encrypted text and leaves the writing to its caller.
 */
#include "foundation/save/SlotFile.h"

#include "foundation/save/DataEncryption.h"

namespace Velmora {
namespace {

/// About thirty times a real slot.
constexpr size_t kMaxFileBytes = size_t{1} << 20;

}  // namespace

std::string SlotFile::Name(int index) {
    return fmt::format("Slot_{}.json", index + 1);
}

SlotFile SlotFile::Read(const Path& file) {
    const std::optional<std::string> bytes = TryReadFile(file, kMaxFileBytes);
    if (!bytes) throw Error("the file is unreadable or too large");

    // Base64 has no braces.
    const bool isPlain = bytes->find('{') != std::string::npos;
    // A brace anywhere marks plain JSON, since a record is an object and cannot be without one.
    const Json json = Json::Parse(isPlain ? *bytes : DataEncryption::DecryptText(*bytes), file.filename());
    return {FromJson<PlayerProgress>(json, {.dialect = Dialect::Save}), isPlain};
}

std::string SlotFile::Encode(const PlayerProgress& progress) {
    return DataEncryption::EncryptText(ToJson(progress).Dump());
}

}  // namespace Velmora
