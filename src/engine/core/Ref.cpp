#include "engine/core/Ref.h"

#include "engine/core/Error.h"

namespace Velmora::Engine {

void ThrowEmptyRef(const char* function) {
    // The function's name ends in "[T = Velmora::Engine::Label]".
    const std::string_view name = function;
    const size_t start = name.find_last_of(": ") + 1;
    throw Error("a reference to a {} is not set, or its target is gone", name.substr(start, name.size() - start - 1));
}

}  // namespace Velmora::Engine
