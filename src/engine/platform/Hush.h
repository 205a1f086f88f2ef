#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

/// Discards standard error while it lives. The system's sound and display libraries print a line for every driver they
/// try in vain, which would bury the one line in which the game says what is wrong.
class Hush {
public:
    Hush() : _original(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    int _original;
};

}  // namespace Velmora::Engine
