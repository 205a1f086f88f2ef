#include "engine/platform/Device.h"

#include <SDL.h>

#include <ctime>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Globals.h"

namespace Velmora::Engine {
namespace {

const PerGame<bool> isQuitting;

#ifdef __GLIBC__
// Blocks of a megabyte or more (pages, pictures, meshes) get pages of their own from the system and go straight back
// when freed. Left to itself the allocator raises that bound to the largest block freed so far, and the pages of the
// scenes that went then stay in the heap between the smaller blocks of the ones that came after.
[[maybe_unused]] const bool areLargeBlocksMapped = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
#endif

}  // namespace

Path ProgramFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

Path Device::DefaultDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/') return Path(folder) / "velmora";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/velmora";
}

const Path& Device::DataFolder() {
    return Global<GameOptions>().dataFolder;
}

DateTime Device::Now() {
    if (const auto& fixed = Global<GameOptions>().date) return *fixed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

int Device::MemoryMegabytes() {
    // A simulated game must not depend on the machine that runs it.
    constexpr int kSimulatedMegabytes = 8192;
    return Global<GameOptions>().interactive ? SDL_GetSystemRAM() : kSimulatedMegabytes;
}

void Device::ReleaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::string Device::Version() {
    return VELMORA_VERSION;
}

void Device::Quit() {
    *isQuitting = true;
}

bool Device::IsQuitting() {
    return *isQuitting;
}

}  // namespace Velmora::Engine
