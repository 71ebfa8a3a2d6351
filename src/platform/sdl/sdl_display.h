// The game's window: the 800 x 600 back surface scaled into the window's own picture (or, for a
// renderer the user names, through a texture), with its aspect kept.
#pragma once

#include <vector>

#include <SDL.h>

#include <string>

#include "platform/devices.h"
#include "platform/drivers.h"
#include "platform/frame_scaler.h"

namespace platform {

class SdlDisplay : public Display {
  public:
    explicit SdlDisplay(const DisplaySettings& settings) : settings_(settings) {}
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    HResult Open() override;
    HResult Present(Surface& back) override;
    bool PresentChanged() const override { return changed_; }
    HResult Restore() override;
    void Hide() override;
    void Close() override;
    void ShowMessage(const std::string& text) override;
    void Minimise() override;

    // From the window's events: Alt+Enter, a reset of the renderer, a window uncovered while paused.
    void ToggleFullscreen();
    void MarkLost(bool device_reset);
    void Redraw();

  private:
    bool CreateRenderer();
    void DestroyRenderer();
    bool CreateFrameTexture();
    void DestroyTextures();
    // The frame scaled up by `factor` with whole pixels, for the smooth scale to the window.
    SDL_Texture* SharpTarget(int factor);
    void Draw();
    // Rows [top, bottom) of the frame that changed, within columns [left, right).
    struct Band {
        int top, bottom, left, right;
    };
    // The window's own picture: the changed bands scaled into it and shown.
    bool DrawToWindow(const std::vector<Band>& bands);

    DisplaySettings settings_;
    std::vector<uint16_t> shown_;  // the last frame shown
    std::vector<Band> bands_;
    std::vector<SDL_Rect> rects_;
    bool video_ = false;       // the video subsystem is ours to quit
    bool real_video_ = false;  // a driver that can show a message box
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    Uint32 frame_format_ = SDL_PIXELFORMAT_RGB565;
    SDL_Texture* sharp_ = nullptr;
    int sharp_factor_ = 0;
    bool sharp_possible_ = false;
    int max_texture_w_ = 0, max_texture_h_ = 0;
    bool fullscreen_ = false;
    bool lost_ = false;
    bool device_reset_ = false;
    bool has_frame_ = false;
    bool changed_ = true;  // the last Present sent something to the window
    // Without a renderer: the window's picture, the frame's place in it and the size it was laid out
    // for (a change clears the bars once).
    bool use_surface_ = false;
    FrameScaler scaler_;
    int surface_w_ = 0, surface_h_ = 0;
    int real_w_ = 0, real_h_ = 0;
    bool size_checked_ = false;
};

}  // namespace platform
