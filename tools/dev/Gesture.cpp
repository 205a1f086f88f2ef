#include "dev/Commands.h"
#include "engine/data/Codec.h"
#include "engine/gesture/GestureMatcher.h"
#include "engine/gesture/GesturePattern.h"

namespace Velmora::Dev {

void MatchGestures(const Path& file) {
    const Json json = Json::Load(file);
    GestureMatcher matcher;
    for (const GesturePattern& pattern : FromJson<std::vector<GesturePattern>>(json["patterns"]))
        matcher.Add(pattern.id, pattern.lines);
    for (const Json& drawing : json["drawings"].Elements()) {
        const auto match = matcher.Match(FromJson<std::vector<Stroke>>(drawing));
        fmt::print("{}\n", match ? match->id : "-");
    }
}

}  // namespace Velmora::Dev
