// A browser tab runs the program on its one thread and must be returned to between frames: the
// page's animation frames call one turn of the game each (none while the tab is hidden), and the
// turn runs the frame whose time has come. game.ini lives in a folder the page keeps in the
// browser's storage (storage.js); the devices stay SDL's.
#include "platform/web/web_drivers.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "platform/sdl/sdl_drivers.h"

namespace platform {

namespace {

class WebPage : public PageHost {
  public:
    void Run(std::function<bool()> turn, std::function<void()> finish) override {
        turn_ = std::move(turn);
        finish_ = std::move(finish);
        // SDL's own handler, registered with the window, runs first and queues the window's hiding;
        // this turn then takes it, so the game is deactivated at once, not when the tab comes back.
        emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebPage::VisibilityChanged);
        // 0 a second: the browser's animation frames. Simulating an endless loop leaves the caller's
        // stack as it stands, so the run's records below it stay valid for the turns.
        emscripten_set_main_loop_arg(&WebPage::Frame, this, 0, EM_TRUE);
    }

    void FrameRan(int32_t frame) override {
        EM_ASM(
            {
                if (Module["onFrameRan"]) Module["onFrameRan"]($0);
            },
            frame);
    }

    void Persist() override { EM_ASM(Module["quillanePersist"]()); }

    void Offer(const std::string& path) override {
        EM_ASM({ Module["quillaneOffer"](UTF8ToString($0)); }, path.c_str());
    }

  private:
    static void Frame(void* self) { static_cast<WebPage*>(self)->Turn(); }

    static EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
        if (event->hidden) static_cast<WebPage*>(self)->Turn();
        return EM_FALSE;
    }

    void Turn() {
        if (done_) return;
        if (turn_()) return;
        done_ = true;
        emscripten_cancel_main_loop();
        finish_();
    }

    std::function<bool()> turn_;
    std::function<void()> finish_;
    bool done_ = false;
};

class WebDrivers : public DriverSet {
  public:
    // A phone or tablet has no keys: its touch screen steers.
    explicit WebDrivers(const DisplaySettings& settings) : sdl_(CreateSdlDrivers(settings, true)) {}
    Display& display() override { return sdl_->display(); }
    InputDevice& input() override { return sdl_->input(); }
    AudioDevice& audio() override { return sdl_->audio(); }
    Clock& clock() override { return sdl_->clock(); }
    EventSource& events() override { return sdl_->events(); }
    std::string PrefPath() override { return sdl_->PrefPath(); }
    PageHost* page() override { return &page_; }

  private:
    std::unique_ptr<DriverSet> sdl_;
    WebPage page_;
};

}  // namespace

std::unique_ptr<DriverSet> CreateWebDrivers(const DisplaySettings& settings) {
    return std::make_unique<WebDrivers>(settings);
}

}  // namespace platform
