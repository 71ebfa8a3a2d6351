// SDL's event queue, read between frames.
#include "platform/sdl/sdl_events.h"

namespace platform {

bool SdlEvents::PollEvent(Event& event) {
    for (;;) {
        if (!pending_.empty()) {
            event = pending_.front();
            pending_.pop_front();
            return true;
        }
        if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
        input_.PollPads();
        SDL_Event e;
        if (!SDL_PollEvent(&e)) return false;
        Translate(e);
    }
}

bool SdlEvents::WaitForEvent(int32_t ms) {
    if (!pending_.empty() || !SDL_WasInit(SDL_INIT_EVENTS)) return true;
    if (input_.PadsAttached()) {
        // A pad is read between frames only, so with one plugged in the frames keep their pace. While
        // unfocused the pads are not read; SDL would wait for events by polling them every
        // millisecond, so the time is slept out instead.
        if (unfocused_) SDL_Delay(static_cast<Uint32>(ms));
        return true;
    }
    // The mixer's thread pushes an event when a stream ends, which ends this wait too.
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, ms)) return false;
    Translate(e);
    return true;
}

void SdlEvents::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Push(Event::Type::kQuit);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
#ifdef __EMSCRIPTEN__
                // A browser tab that is hidden stops its frames as a window that loses the focus.
                case SDL_WINDOWEVENT_HIDDEN:
#endif
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    unfocused_ = true;
                    Push(Event::Type::kDeactivate);
                    break;
#ifdef __EMSCRIPTEN__
                case SDL_WINDOWEVENT_SHOWN:
#endif
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    unfocused_ = false;
                    Push(Event::Type::kRestore);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    display_.Redraw();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Scancode key = e.key.keysym.scancode;
            const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
            // Alt+Enter's Enter is the window's, not the game's.
            if (!e.key.repeat && !(enter && (e.key.keysym.mod & KMOD_ALT))) input_.KeyWentDown(key);
            if (enter) {
                if (e.key.keysym.mod & KMOD_ALT) {
                    // Told first: the switch may take a while and let the key's release pass.
                    input_.SwallowEnter();
                    enter_switched_ = true;
#ifndef __EMSCRIPTEN__
                    // In a browser the page switches, on the key's own event (a gesture it needs).
                    if (!e.key.repeat) display_.ToggleFullscreen();
#endif
                } else if (!enter_switched_) {
                    Push(Event::Type::kChar, 13);
                }
            } else if (key == SDL_SCANCODE_BACKSPACE) {
                Push(Event::Type::kChar, 8);
            } else if (key == SDL_SCANCODE_F12 && !e.key.repeat) {
                Push(Event::Type::kScreenshot);
            }
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)
                enter_switched_ = false;
            break;
        case SDL_TEXTINPUT:
            // The entries take ASCII only; the bytes of other characters are all 0x80 or above.
            for (const char* p = e.text.text; *p; ++p) {
                const unsigned char c = static_cast<unsigned char>(*p);
                if (c >= 32 && c < 127) Push(Event::Type::kChar, c);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            input_.ButtonWentDown(e.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            input_.Touched(e.tfinger);
            break;
        case SDL_RENDER_TARGETS_RESET:
            display_.MarkLost(false);
            break;
        case SDL_RENDER_DEVICE_RESET:
            display_.MarkLost(true);
            break;
        case SDL_JOYDEVICEADDED:
            input_.DeviceAdded(e.jdevice.which);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            input_.DeviceAdded(e.cdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            if (input_.DeviceRemoved(e.jdevice.which)) Push(Event::Type::kPadUnplugged);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (input_.DeviceRemoved(e.cdevice.which)) Push(Event::Type::kPadUnplugged);
            break;
        default:
            break;
    }
}

}  // namespace platform
