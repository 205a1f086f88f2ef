/*
 * Reads, writes and lists files through POSIX descriptors and `std::filesystem`. Whole-file reads
 * and both kinds of write share one transfer loop, while `FileReader` keeps its own descriptor
 * open between calls. Failures become an `Error`, except in `TryReadFile`, which returns nothing.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Error.h"

namespace Velmora::Engine {
namespace {

namespace fs = std::filesystem;

// Owns one open file and closes it at the end of its scope. A failed open leaves a negative
// number, which makes reads and writes return false.
class Descriptor {
public:
    Descriptor(const Path& file, int flags) : _number(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (_number >= 0) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return _number; }
    bool Flush() const { return fsync(_number) == 0; }
    bool Read(std::string& bytes) const { return Transfer(read, bytes.data(), bytes.size()); }
    bool Write(std::string_view bytes) const { return Transfer(write, bytes.data(), bytes.size()); }

private:
    // One call may move fewer bytes than asked, so this goes on from `done` until all are moved. A
    // signal's interruption is retried; an end of file counts as failure. With size 0 it only
    // tells whether the file opened.
    bool Transfer(auto operation, auto* bytes, size_t size) const {
        for (size_t done = 0; _number >= 0 && done < size;) {
            const ssize_t count = operation(_number, bytes + done, size - done);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            done += count;
        }
        return _number >= 0;
    }

    int _number;
};

constexpr int kReplace = O_WRONLY | O_CREAT | O_TRUNC;

// An error is dropped here because opening the file in a folder that does not exist then fails.
void CreateFolderOf(const Path& file) {
    std::error_code reportedByTheWrite;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), reportedByTheWrite);
}

}  // namespace

std::optional<std::string> TryReadFile(const Path& file, size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > maxBytes) return std::nullopt;
    // The size is fixed before reading: a file that shrinks meanwhile gives nothing, and bytes
    // added later are left out.
    std::string bytes(size, '\0');
    if (!Descriptor(file, O_RDONLY).Read(bytes)) return std::nullopt;
    return bytes;
}

std::string ReadFile(const Path& file) {
    auto bytes = TryReadFile(file);
    if (!bytes) throw Error("{}: cannot be read", file.string());
    return std::move(*bytes);
}

FileReader::FileReader(const Path& file) : _file(file), _descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) throw Error("{}: cannot be read: {}", file.string(), std::strerror(errno));
}

FileReader::~FileReader() {
    close(_descriptor);
}

// Each call continues where the last one stopped, since the descriptor keeps the position.
void FileReader::Read(void* bytes, size_t size) {
    for (size_t done = 0; done < size;) {
        const ssize_t count = read(_descriptor, static_cast<char*>(bytes) + done, size - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw Error("{}: cannot be read: {}", _file.string(), std::strerror(errno));
        if (count == 0) throw Error("{}: the file is cut short", _file.string());
        done += count;
    }
}

void WriteFile(const Path& file, std::string_view bytes) {
    CreateFolderOf(file);
    if (!Descriptor(file, kReplace).Write(bytes))
        throw Error("{}: cannot be written: {}", file.string(), std::strerror(errno));
}

void WriteFileSafely(const Path& file, std::string_view bytes) {
    CreateFolderOf(file);
    // The process id keeps two copies of the game from writing into one temporary file.
    const Path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    const Descriptor output(temporary, kReplace);
    // The order matters: the bytes must reach the disk before the rename puts them under the real
    // name.
    if (!output.Write(bytes) || !output.Flush() || rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first, as `unlink` may overwrite `errno`.
        const int reason = errno;
        unlink(temporary.c_str());
        throw Error("{}: cannot be written: {}", file.string(), std::strerror(reason));
    }
    // The rename is a change to the folder, so that is flushed as well.
    Descriptor(file.parent_path(), O_RDONLY).Flush();
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

std::string NameBelow(const Path& folder, const Path& file) {
    // "data/maps/town.json" below "data" becomes "maps/town".
    return file.lexically_relative(folder).replace_extension().generic_string();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "velmora-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw Error("{}: cannot be created: {}", pattern, std::strerror(errno));
    _location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports a failed removal without a filesystem exception,
    // which must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(_location, ignored);
}

}  // namespace Velmora::Engine
