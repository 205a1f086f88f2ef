// Preloaded into the game by kills.py, it kills the process in the middle of a write to the save folder: at the Nth
// write() to a file under PlayerSlots (VELMORA_KILL_AT_WRITE=N) it writes the first half of the bytes and dies.
// A rename into the folder counts as a write too, and dies before it is done.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static long writesLeft = -1;

static int IsSaveWrite(const char* path) {
    if (writesLeft < 0) {
        const char* setting = getenv("VELMORA_KILL_AT_WRITE");
        writesLeft = setting ? atol(setting) : 0;
    }
    return writesLeft > 0 && path && strstr(path, "PlayerSlots") != NULL;
}

static int IsLastWrite(void) {
    return --writesLeft == 0;
}

static int IsSaveFile(int descriptor) {
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) return 0;
    path[length] = '\0';
    return IsSaveWrite(path);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (descriptor > 2 && IsSaveFile(descriptor) && IsLastWrite()) {
        real(descriptor, bytes, count / 2);
        raise(SIGKILL);
    }
    return real(descriptor, bytes, count);
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if (IsSaveWrite(to) && IsLastWrite()) raise(SIGKILL);
    return real(from, to);
}
