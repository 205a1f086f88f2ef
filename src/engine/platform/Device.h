#pragma once

#include <string>

#include "engine/platform/GameOptions.h"

namespace Velmora::Engine::Device {

/// Where this user's saves go unless told otherwise: velmora/ in `XDG_DATA_HOME`, or in ~/.local/share.
Path DefaultDataFolder();
/// The running game's persistent data folder.
const Path& DataFolder();

DateTime Now();
int MemoryMegabytes();
/// Gives the system back the memory that has been freed but that the allocator still holds. Takes a few
/// milliseconds.
void ReleaseFreedMemory();
std::string Version();

/// Ends the game once this frame is over.
void Quit();
bool IsQuitting();

}  // namespace Velmora::Engine::Device
