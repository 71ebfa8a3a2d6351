// The game in a real window with a virtual game controller as its only input: the game runs on one
// thread, and this one plugs the controller in and moves it as its standard input says, a line a step:
//   <button> <seconds>   holds a button (a, b, start, back, up, down, left, right) that long, then lets go
//   wait <seconds>       leaves the controller alone
// The run ends when the input does, as a window manager's close would end it.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "platform/sdl/sdl_entry.h"
#include "shell/launcher.h"

namespace {

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    std::thread game([&] { status = quillane::Launch(argc, argv, platform::CreateSdlDrivers); });
    while (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) Sleep(0.01);
    Sleep(0.5);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) {
        std::cerr << "pad_window_driver: " << SDL_GetError() << "\n";
        std::raise(SIGTERM);
        game.join();
        return 1;
    }
    SDL_Joystick* pad = nullptr;
    while (!(pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)))) Sleep(0.01);
    const std::map<std::string, SDL_GameControllerButton> buttons = {
        {"a", SDL_CONTROLLER_BUTTON_A},
        {"b", SDL_CONTROLLER_BUTTON_B},
        {"start", SDL_CONTROLLER_BUTTON_START},
        {"back", SDL_CONTROLLER_BUTTON_BACK},
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
    std::string what;
    double seconds = 0;
    while (std::cin >> what >> seconds) {
        const auto button = buttons.find(what);
        if (button == buttons.end()) {
            Sleep(seconds);
            continue;
        }
        SDL_JoystickSetVirtualButton(pad, button->second, 1);
        Sleep(seconds);
        SDL_JoystickSetVirtualButton(pad, button->second, 0);
        Sleep(0.12);
    }
    std::raise(SIGTERM);
    game.join();
    return status;
}
