/*
 * Owns the window, its OpenGL ES context and SDL's video, and translates SDL events into the
 * game's input events. OpenContext opens the window if there is no context yet and makes the
 * context current. PumpEvents hands what SDL reports to the window's handler, which queues input
 * for Input::BeginFrame to apply. Mouse and fingers both become finger events in pixels from the
 * bottom left. A game that is not interactive gets a hidden window and presents nothing.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/core/Globals.h"
#include "engine/platform/Device.h"
#include "engine/platform/Hush.h"
#include "engine/platform/Input.h"

namespace Velmora::Engine {
namespace {

using Kind = InputEvent::Kind;

class Window {
public:
    // Goes in reverse of the order of opening, since the context depends on the window and the
    // window on the video system. Each part is checked because Open can throw halfway.
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (handle) SDL_DestroyWindow(handle);
        if (_hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Open() {
        const bool interactive = Global<GameOptions>().interactive;
        const Hush hush;
        StartVideo(interactive);
        // SDL uses these attributes when it creates the window and the context, so they are set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        const Uint32 flags = interactive ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
        if (!handle)
            handle = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_OPENGL | flags);
        if (handle) context = SDL_GL_CreateContext(handle);
        if (!context) throw Error("Velmora needs OpenGL ES 3.0, and this machine has none: {}", SDL_GetError());
        if (!interactive) return;
        SDL_SetWindowMinimumSize(handle, 320, 240);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        // On a high-density display the drawable can have more pixels than the size asked for.
        SDL_GL_GetDrawableSize(handle, &size.x, &size.y);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Device::Quit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window);
            case SDL_MOUSEMOTION: return QueueMouse(Kind::FingerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN: return HandleButton(Kind::FingerDown, event.button);
            case SDL_MOUSEBUTTONUP: return HandleButton(Kind::FingerUp, event.button);
            case SDL_MOUSEWHEEL: return Input::Queue({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
            case SDL_FINGERDOWN: return QueueFinger(Kind::FingerDown, event.tfinger);
            case SDL_FINGERMOTION: return QueueFinger(Kind::FingerMove, event.tfinger);
            case SDL_FINGERUP: return QueueFinger(Kind::FingerUp, event.tfinger);
            case SDL_KEYDOWN: return HandleKey(Kind::KeyDown, event.key);
            case SDL_KEYUP: return HandleKey(Kind::KeyUp, event.key);
            case SDL_TEXTINPUT: return Input::Queue({.kind = Kind::Text, .text = event.text.text});
            default: return;
        }
    }

    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
    glm::ivec2 size{Global<GameOptions>().width, Global<GameOptions>().height};
    bool minimised = false;

private:
    void StartVideo(bool interactive) {
        if (_hasVideo) return;
        if (!interactive) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Otherwise SDL would also report a finger as a mouse, and one touch would arrive twice
        // under two ids.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        // Any named driver counts, also one from the environment, and then a driver that shows
        // nothing is accepted below.
        const bool wantsOffscreen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        _hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // With no display SDL falls back on a driver that shows nothing, and the player would wait for ever.
        const std::string_view driver = _hasVideo ? SDL_GetCurrentVideoDriver() : "";
        if (!_hasVideo || (!wantsOffscreen && (driver == "offscreen" || driver == "dummy")))
            throw Error("Velmora needs a display, and none could be opened.");
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        SDL_GL_GetDrawableSize(handle, &size.x, &size.y);
        minimised = SDL_GetWindowFlags(handle) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        // Lifts that happen while another window has the focus may not arrive here, which would
        // leave keys and touches held.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Queue({.kind = Kind::ReleaseAll});
    }

    void HandleButton(Kind kind, const SDL_MouseButtonEvent& event) const {
        if (event.button == SDL_BUTTON_LEFT) QueueMouse(kind, event.x, event.y);
    }

    void QueueMouse(Kind kind, int x, int y) const {
        // Mouse events are in window points, not pixels, so they become fractions of the window
        // first. In a 640x360 window with 1280x720 pixels, (320, 90) gives (0.5, 0.25), and
        // QueuePoint flips and scales that to (640, 540).
        glm::ivec2 points;
        SDL_GetWindowSize(handle, &points.x, &points.y);
        QueuePoint(kind, 0, Vec2(x, y) / Vec2(points));
    }

    void QueueFinger(Kind kind, const SDL_TouchFingerEvent& event) const {
        // Id 0 is the mouse's. The mask keeps the low 24 bits of SDL's 64-bit id, so the result
        // fits an int and lies from 1 to 16777216.
        QueuePoint(kind, 1 + static_cast<int>(event.fingerId & 0xFFFFFF), {event.x, event.y});
    }

    void QueuePoint(Kind kind, int finger, Vec2 fromTopLeft) const {
        Input::Queue({.kind = kind, .finger = finger, .position = Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(size)});
    }

    void HandleKey(Kind kind, const SDL_KeyboardEvent& event) const {
        const SDL_Keycode key = event.keysym.sym;
        if (key == SDLK_F11 || (key == SDLK_RETURN && (event.keysym.mod & KMOD_ALT))) {
            const bool isFull = SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN;
            // Key repeats are skipped, or holding the key would flip the mode back and forth.
            if (kind == Kind::KeyDown && !event.repeat)
                SDL_SetWindowFullscreen(handle, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        Input::Queue({.kind = kind, .text = SDL_GetKeyName(key == SDLK_AC_BACK ? SDLK_ESCAPE : key)});
    }

    bool _hasVideo = false;
};

}  // namespace

Vec2 Screen::Size() {
    // At least one pixel each way, so that a caller can divide by it.
    return glm::max(Global<Window>().size, 1);
}

Rect Screen::SafeArea() {
    return {Vec2(0), Size()};
}

bool Screen::IsMinimised() {
    return Global<Window>().minimised;
}

void Screen::OpenContext() {
    Window& window = Global<Window>();
    if (!window.context) window.Open();
    if (SDL_GL_GetCurrentContext() != window.context) SDL_GL_MakeCurrent(window.handle, window.context);
}

void Screen::Present() {
    if (Global<GameOptions>().interactive) SDL_GL_SwapWindow(Global<Window>().handle);
}

void Screen::PumpEvents() {
    constexpr int kMinimisedWaitMilliseconds = 100;
    // With a null event SDL leaves what it finds in the queue for the loop below. The wait ends
    // early on an event, so a minimised game idles without being slow to come back.
    if (IsMinimised()) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Global<Window>().Handle(event);
}

void Screen::SetTextInput(bool isOn) {
    if (!Global<GameOptions>().interactive) return;
    isOn ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace Velmora::Engine
