// The window, its renderer and the frame texture. Scaling for pixel art: whole multiples are drawn
// with nearest pixels; any other size is drawn "sharp bilinear": the frame is first enlarged by the
// next whole factor with nearest pixels, then smoothed down to the window, so pixels stay crisp and
// even instead of blurred (linear alone) or uneven (nearest alone).
#include "platform/sdl/sdl_display.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/image_io.h"
#include "platform/sdl_codes.h"

namespace platform {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Beyond this the smoothing step is too small to matter, and the target would only cost memory.
constexpr int kMaxSharpFactor = 4;

void PrintSdlError(const char* what) {
    std::fprintf(stderr, "quillane: %s: %s\n", what, SDL_GetError());
}

// An OpenGL renderer on Mesa's processor-only drivers (no graphics card or no driver for it, as in a
// virtual machine) spends several cores on what is one copy per frame. A renderer chosen by the user
// (SDL_RENDER_DRIVER) is kept.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, soft)) return true;
    return false;
}

// The forged icon, its magenta key made transparent. A missing or broken file leaves the default icon:
// the game plays the same without it.
void SetIcon(SDL_Window* window) {
    Image icon;
    if (!LoadBmpFile("Data/icon.bmp", icon)) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    for (int y = 0; y < icon.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < icon.width; ++x) {
            const uint8_t* p = &icon.rgb[(static_cast<size_t>(y) * icon.width + x) * 3];
            const bool key = p[0] == 255 && p[1] == 0 && p[2] == 255;
            row[x] = key ? 0 : 0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
        }
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

SdlDisplay::~SdlDisplay() {
    Close();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

HResult SdlDisplay::Open() {
    Close();
    if (!video_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            PrintSdlError("cannot start the video");
            return DDERR_GENERIC;
        }
        video_ = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        real_video_ = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    }
    // The game paces itself; a focus loss minimises only through Minimise().
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    fullscreen_ = !settings_.window;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow("Quillane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags);
    if (!window_) {
        PrintSdlError("cannot open the window");
        return DDERR_UNSUPPORTEDMODE;
    }
    SDL_SetWindowMinimumSize(window_, kWidth / 4, kHeight / 4);
    SetIcon(window_);
    if (!CreateRenderer()) {
        PrintSdlError("cannot draw into the window");
        Close();
        return DDERR_GENERIC;
    }
    SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return DD_OK;
}

bool SdlDisplay::CreateRenderer() {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ && DrawsOnTheProcessor(renderer_)) {
        // SDL's software renderer, with a plain shared-memory window surface, does the same on a
        // tenth of the processor time.
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    SDL_RendererInfo info{};
    sharp_possible_ = false;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // On the software renderer the extra pass costs more than it gives.
        sharp_possible_ =
            (info.flags & SDL_RENDERER_ACCELERATED) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
        max_texture_w_ = info.max_texture_width;
        max_texture_h_ = info.max_texture_height;
    }
    // RGB565 goes up as it is where the renderer takes it as it is; otherwise the frame is widened
    // here into a 32-bit texture, several times faster than SDL's conversion behind an RGB565
    // texture. The software renderer takes any format but converts each frame to the window's.
    Uint32 native = SDL_PIXELFORMAT_UNKNOWN;
    if (info.flags & SDL_RENDERER_SOFTWARE) {
        native = SDL_GetWindowPixelFormat(window_);
    } else {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGB565) native = SDL_PIXELFORMAT_RGB565;
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGB888 && native != SDL_PIXELFORMAT_RGB565) {
                native = SDL_PIXELFORMAT_RGB888;
            }
        }
    }
    frame_format_ = native == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGB565;
    SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight);
    if (settings_.integer_scale) SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    return CreateFrameTexture();
}

bool SdlDisplay::CreateFrameTexture() {
    frame_ = SDL_CreateTexture(renderer_, frame_format_, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    has_frame_ = false;
    return frame_ != nullptr;
}

void SdlDisplay::DestroyTextures() {
    if (sharp_) SDL_DestroyTexture(sharp_);
    if (frame_) SDL_DestroyTexture(frame_);
    sharp_ = nullptr;
    frame_ = nullptr;
    sharp_factor_ = 0;
    has_frame_ = false;
}

void SdlDisplay::DestroyRenderer() {
    DestroyTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

SDL_Texture* SdlDisplay::SharpTarget(int factor) {
    if (sharp_ && sharp_factor_ == factor) return sharp_;
    if (sharp_) SDL_DestroyTexture(sharp_);
    sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth * factor,
                               kHeight * factor);
    sharp_factor_ = sharp_ ? factor : 0;
    if (!sharp_) {
        sharp_possible_ = false;
        return nullptr;
    }
    SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
    return sharp_;
}

void SdlDisplay::Draw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const double scale = std::fmin(static_cast<double>(w) / kWidth, static_cast<double>(h) / kHeight);
    const bool whole = scale >= 1.0 && scale == std::floor(scale);
    // Whole multiples only where at least one fits: a smaller window shows the whole screen, smoothly
    // scaled down, instead of cropping it.
    const bool integer = settings_.integer_scale && scale >= 1.0;
    if (settings_.integer_scale && (SDL_RenderGetIntegerScale(renderer_) == SDL_TRUE) != integer)
        SDL_RenderSetIntegerScale(renderer_, integer ? SDL_TRUE : SDL_FALSE);
    // The bars beside the picture; a picture that fills the window leaves none, and clearing costs a
    // whole extra fill on the software renderer.
    if (!(whole && w == kWidth * static_cast<int>(scale) && h == kHeight * static_cast<int>(scale))) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_Texture* sharp = nullptr;
    if (!settings_.integer_scale && !whole && scale > 1.0 && sharp_possible_) {
        int factor = static_cast<int>(std::ceil(scale));
        if (factor > kMaxSharpFactor) factor = kMaxSharpFactor;
        while (factor > 1 && max_texture_w_ > 0 &&
               (kWidth * factor > max_texture_w_ || kHeight * factor > max_texture_h_)) {
            --factor;
        }
        if (factor > 1) sharp = SharpTarget(factor);
    }
    if (sharp) {
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
        SDL_SetRenderTarget(renderer_, sharp);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, sharp, nullptr, nullptr);
    } else {
        const bool nearest = integer || whole;
        SDL_SetTextureScaleMode(frame_, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

HResult SdlDisplay::Present(const Surface& back) {
    if (lost_) return DDERR_SURFACELOST;
    if (!frame_) return DDERR_GENERIC;
    if (back.Width() != kWidth || back.Height() != kHeight) return DDERR_INVALIDPARAMS;
    // Only the rows that changed since the last frame go to the texture: a menu that stands still
    // then costs a comparison instead of a conversion and an upload of the whole screen.
    const uint16_t* pixels_in = back.Pixels();
    int first = 0, last = kHeight - 1;
    if (has_frame_ && shown_.size() == static_cast<size_t>(kWidth) * kHeight) {
        auto row_same = [&](int y) {
            return std::memcmp(pixels_in + y * kWidth, shown_.data() + y * kWidth, kWidth * 2) == 0;
        };
        while (first < kHeight && row_same(first)) ++first;
        while (last >= first && row_same(last)) --last;
    }
    if (first <= last) {
        const SDL_Rect rows{0, first, kWidth, last - first + 1};
        if (frame_format_ == SDL_PIXELFORMAT_RGB565) {
            if (SDL_UpdateTexture(frame_, &rows, pixels_in + first * kWidth, kWidth * 2) != 0)
                return DDERR_GENERIC;
        } else {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(frame_, &rows, &pixels, &pitch) != 0) return DDERR_GENERIC;
            for (int y = first; y <= last; ++y) {
                Widen565(pixels_in + y * kWidth, static_cast<char*>(pixels) + (y - first) * pitch, kWidth);
            }
            SDL_UnlockTexture(frame_);
        }
        shown_.assign(pixels_in, pixels_in + static_cast<size_t>(kWidth) * kHeight);
    } else {
        // Nothing changed: the window still shows this frame (exposure and resizing redraw it).
        return DD_OK;
    }
    has_frame_ = true;
    Draw();
    return DD_OK;
}

void SdlDisplay::MarkLost(bool device_reset) {
    if (!renderer_) return;
    lost_ = true;
    device_reset_ = device_reset_ || device_reset;
}

HResult SdlDisplay::Restore() {
    if (!window_) return DDERR_GENERIC;
    if (device_reset_ || !renderer_) {
        DestroyRenderer();
        if (!CreateRenderer()) {
            PrintSdlError("cannot draw into the window again");
            DestroyRenderer();
            return DDERR_GENERIC;
        }
    } else {
        DestroyTextures();
        if (!CreateFrameTexture()) {
            PrintSdlError("cannot make the frame texture again");
            return DDERR_GENERIC;
        }
    }
    lost_ = false;
    device_reset_ = false;
    return DD_OK;
}

void SdlDisplay::Redraw() {
    if (renderer_ && frame_ && has_frame_ && !lost_) Draw();
}

void SdlDisplay::Hide() {
    if (window_) SDL_HideWindow(window_);
}

void SdlDisplay::Close() {
    DestroyRenderer();
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_ShowCursor(SDL_ENABLE);
    }
    window_ = nullptr;
    lost_ = false;
    device_reset_ = false;
}

void SdlDisplay::ShowMessage(const std::string& text) {
    // The shut-down closes the window before it can fail, so the box may have no parent; on the dummy
    // drivers nobody could answer it.
    if (!real_video_) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillane", text.c_str(), window_);
}

void SdlDisplay::Minimise() {
    if (window_ && fullscreen_) SDL_MinimizeWindow(window_);
}

void SdlDisplay::ToggleFullscreen() {
    if (!window_) return;
    const bool want = !fullscreen_;
    if (SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        PrintSdlError("cannot switch the screen mode");
        return;
    }
    fullscreen_ = want;
    SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
    Redraw();
}

}  // namespace platform
