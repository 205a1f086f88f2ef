#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Files.h"

namespace Velmora::Bake {

/// The folders of one bake.
struct Folders {
    Path project;
    Path content;
    /// What the game loads. A baker may read what the bakers before it have put here.
    Path baked;
    /// Results by the hash of what they were made from. Several builds may share it.
    Path cache;
};

/// One piece of work. It runs, on any thread, only if an input, its settings or its baker's code has changed.
struct Job {
    /// Unique among its baker's jobs.
    std::string name;
    std::vector<Path> inputs;
    /// Anything else that the result depends on.
    std::string settings;
    /// Writes its files below an empty folder; they appear at the same places below `Folders::baked`.
    /// Throws an `Error` that names the source if it is bad.
    std::function<void(const Path& output)> run;
};

/// Turns one kind of source into what the game loads.
struct Baker {
    /// Also the folder below tools/bake/ that holds its code.
    std::string name;
    std::function<std::vector<Job>(const Folders&)> plan;
};

/// Brings `folders.baked` up to date, baker by baker, and removes what no job makes any more.
/// Returns a message for each job that failed.
std::vector<std::string> RunBakers(const std::vector<Baker>& bakers, const Folders& folders);

/// Runs a program found on the PATH, without a shell, and returns what it printed. Throws an `Error` if it fails.
std::string RunProgram(const std::vector<std::string>& arguments);

}  // namespace Velmora::Bake
