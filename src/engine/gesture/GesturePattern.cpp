#include "engine/gesture/GesturePattern.h"

#include "engine/data/Json.h"
#include "engine/gesture/Reading.h"

namespace Velmora::Engine {

void GesturePattern::OnRead(const Json& json) const {
    if (id.empty() || Extent(lines) <= 0) json.Fail("a pattern needs an id and lines to follow");
}

}  // namespace Velmora::Engine
