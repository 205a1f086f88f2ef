#include "engine/platform/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <fmt/format.h>

#include "engine/platform/Device.h"

namespace Velmora::Engine {
namespace {

// A signal handler may not allocate, so everything it needs is made beforehand.
constexpr int kMaxFrames = 64;
char reportPath[4096];
char heading[128];
char handlerStack[256 * 1024];

void WriteReport(int output, int signal) {
    for (const char* text : {static_cast<const char*>(heading), sigdescr_np(signal), "\n"})
        if (write(output, text, std::strlen(text)) < 0) return;
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), output);
}

void OnCrash(int signal) {
    WriteReport(open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644), signal);
    WriteReport(STDERR_FILENO, signal);
    raise(signal);
}

}  // namespace

void StartCrashReporter(const Path& reportFile) {
    *fmt::format_to_n(reportPath, sizeof reportPath - 1, "{}", reportFile.string()).out = '\0';
    *fmt::format_to_n(heading, sizeof heading - 1, "Velmora {} crashed: ", Device::Version()).out = '\0';

    // The first backtrace loads a library, which must not happen inside the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the handler report an overflow of the main one.
    const stack_t stack{.ss_sp = handlerStack, .ss_size = sizeof handlerStack};
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = OnCrash;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) sigaction(signal, &action, nullptr);
}

}  // namespace Velmora::Engine
