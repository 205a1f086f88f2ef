/*
 * Decodes every .ogg file of a folder to find its loudest sample, and logs those that are too
 * faint or reach full scale. Files are decoded in parallel, but results are read in list order, so
 * the log keeps that order.
 */
#include "engine/audio/ClipCheck.h"

#include <future>

#include "engine/audio/Decoder.h"
#include "engine/core/Log.h"

namespace Velmora::Engine {
namespace {

constexpr int kFullScale = 32767;
// Whole-number division makes this 327: a peak of 326 is reported, one of 327 is not.
constexpr int kFaintestPeak = kFullScale / 100;

int PeakOf(const Path& file) {
    Decoder decoder(file);
    int peak = 0;
    // Reads one second at a time, so that a long file is not held in memory whole.
    for (Pcm pcm = decoder.Read(1); !pcm.empty(); pcm = decoder.Read(1))
        for (const int sample : pcm) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

void CheckClips(const Path& folder) {
    const std::vector<Path> files = ListFiles(folder, ".ogg");
    std::vector<std::future<int>> peaks;
    peaks.reserve(files.size());
    for (const Path& file : files) peaks.push_back(std::async(std::launch::async, PeakOf, file));
    for (size_t i = 0; i < files.size(); ++i) {
        // An error thrown while decoding, as for an unreadable file, comes out here and ends the
        // check.
        const int peak = peaks[i].get();
        if (peak < kFaintestPeak) LogError("the sound \"{}\" is silent", NameBelow(folder, files[i]));
        if (peak >= kFullScale) LogError("the sound \"{}\" clips", NameBelow(folder, files[i]));
    }
}

}  // namespace Velmora::Engine
