#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

using Path = std::filesystem::path;

/// The whole file, or nothing if it cannot be read or is larger than `maxBytes`.
std::optional<std::string> TryReadFile(const Path& file, size_t maxBytes = size_t{1} << 30);
/// The whole file. Throws an `Error` if it cannot be read.
std::string ReadFile(const Path& file);

/// A file read from the start a piece at a time, for a large baked file that is wanted once and need not be held whole.
class FileReader {
public:
    /// Throws an `Error` if it cannot be opened.
    explicit FileReader(const Path& file);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    /// Fills `bytes` with the next of the file. Throws an `Error` if the file ends first.
    void Read(void* bytes, size_t size);

private:
    Path _file;
    int _descriptor = -1;
};

/// Writes a file that can be made again, creating its folder. Throws an `Error` on failure.
void WriteFile(const Path& file, std::string_view bytes);
/// Writes a file that must not be lost: whatever happens, the disk holds either the old one or the new one, whole.
/// Creates its folder. Throws an `Error` on failure.
void WriteFileSafely(const Path& file, std::string_view bytes);

/// Every file with that extension (".json"; "" for all) in and below a folder, sorted. None for a missing folder.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = "");
/// What content calls a file: its path below `folder`, without the extension.
std::string NameBelow(const Path& folder, const Path& file);

/// A fresh folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Location() const { return _location; }

private:
    Path _location;
};

}  // namespace Velmora::Engine
