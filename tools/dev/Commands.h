#pragma once

#include "engine/platform/GameOptions.h"

// Each command throws an `Error` that says what failed and where.
namespace Velmora::Dev {

void Check(const GameOptions& options);
/// `only`, if given, picks the scripts of tests/views/ whose names hold it, and leaves out the contact sheets.
void Gallery(const GameOptions& options, const Path& folder, const std::string& only);
/// `save` is a file of tests/saves/, or any slot file by its path, to start from instead of the town save.
void Monkey(const GameOptions& options, float minutes, const std::string& only, const std::string& save);
void Bench(const GameOptions& options, const std::string& only);
/// Goes round the main scenes, drawing each, and fails if memory keeps growing once each has been seen twice.
void Memory(const GameOptions& options, int changes);
/// Prints a line for each personality and style of play.
void Duels(const GameOptions& options, int count, const std::string& only);
void Balance(const GameOptions& options);
/// Prints a line for each chapter, then "finished", or where it stopped for want of a level or its route: for each of
/// `runs` games, on the seeds from the options' seed on.
void PlayCampaigns(const GameOptions& options, int runs);
/// Prints the id that each drawing in the file matches, or "-".
void MatchGestures(const Path& file);

}  // namespace Velmora::Dev
