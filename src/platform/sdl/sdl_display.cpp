// The window and what shows the frame in it. Normally the window's own picture (shared memory with
// the X server, no renderer, no threads): each frame's changed rows are widened and scaled straight
// into it and only those rows are sent, so the cost follows what changed rather than the screen size.
// A renderer named by the user (SDL_RENDER_DRIVER) shows a texture instead; there, scaling for pixel
// art: whole multiples are drawn with nearest pixels; any other size is drawn "sharp bilinear": the
// frame is first enlarged by the next whole factor with nearest pixels, then smoothed down to the
// window, so pixels stay crisp and even.
#include "platform/sdl/sdl_display.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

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

// SDL_RENDER_DRIVER names a renderer the user wants; "software" is what the window's own picture
// already is, without the renderer's extra copy.
bool RendererNamed() {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return named && *named && SDL_strcasecmp(named, "software") != 0;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib, as SDL itself loads it: the two calls SDL does not offer.
struct XCalls {
    using GetGeometry = int (*)(::Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                                unsigned*);
    using MoveResize = int (*)(::Display*, ::Window, int, int, unsigned, unsigned);
    using Sync = int (*)(::Display*, int);
    GetGeometry get_geometry = nullptr;
    MoveResize move_resize = nullptr;
    Sync sync = nullptr;
    XCalls() {
        void* x11 = SDL_LoadObject("libX11.so.6");
        if (!x11) return;
        get_geometry = reinterpret_cast<GetGeometry>(SDL_LoadFunction(x11, "XGetGeometry"));
        move_resize = reinterpret_cast<MoveResize>(SDL_LoadFunction(x11, "XMoveResizeWindow"));
        sync = reinterpret_cast<Sync>(SDL_LoadFunction(x11, "XSync"));
    }
};

const XCalls& X11() {
    static const XCalls calls;
    return calls;
}
#endif

// The size the window really has. Without a window manager a full-screen window keeps the size it
// was made with while SDL believes it covers the screen; it is then made to cover the screen itself,
// and where even that is refused the picture fits the size the X server reports.
void RealWindowSize(SDL_Window* window, bool fullscreen, int& w, int& h) {
    SDL_GetWindowSize(window, &w, &h);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    const XCalls& x = X11();
    if (!x.get_geometry) return;
    auto query = [&](unsigned& rw, unsigned& rh) {
        ::Window root = 0;
        int px = 0, py = 0;
        unsigned border = 0, depth = 0;
        return x.get_geometry(info.info.x11.display, info.info.x11.window, &root, &px, &py, &rw, &rh, &border,
                              &depth) != 0;
    };
    unsigned rw = 0, rh = 0;
    if (!query(rw, rh)) return;
    SDL_Rect bounds{};
    if (fullscreen && x.move_resize && x.sync && (static_cast<int>(rw) < w || static_cast<int>(rh) < h) &&
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) == 0) {
        x.move_resize(info.info.x11.display, info.info.x11.window, bounds.x, bounds.y,
                      static_cast<unsigned>(bounds.w), static_cast<unsigned>(bounds.h));
        x.sync(info.info.x11.display, 0);
        if (!query(rw, rh)) return;
    }
    if (rw > 0 && rh > 0) {
        w = std::min(w, static_cast<int>(rw));
        h = std::min(h, static_cast<int>(rh));
    }
#else
    (void)fullscreen;
#endif
}

// The forged icon, its magenta key made transparent. A missing or broken file is named and leaves the
// default icon: the game plays the same without it.
void SetIcon(SDL_Window* window, const DisplaySettings& settings) {
    if (settings.icon_file.empty()) return;
    Image icon;
    std::string error;
    if (!LoadBmpFile(settings.icon_file, settings.icon_max_bytes, icon, &error)) {
        std::fprintf(stderr, "quillane: cannot load %s: %s\n", settings.icon_file.c_str(), error.c_str());
        return;
    }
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
    SetIcon(window_, settings_);
    SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
    use_surface_ = !RendererNamed();
    if (use_surface_) {
        // The window's picture is then SDL's own, not a texture of a renderer made behind it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        surface_w_ = surface_h_ = 0;
        size_checked_ = false;
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        const Uint32 f = surface ? surface->format->format : 0;
        if (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) return DD_OK;
        use_surface_ = false;
    }
    if (!CreateRenderer()) {
        PrintSdlError("cannot draw into the window");
        Close();
        return DDERR_GENERIC;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return DD_OK;
}

bool SdlDisplay::CreateRenderer() {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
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

bool SdlDisplay::DrawToWindow(const std::vector<Band>& changed) {
    if (!size_checked_) {
        RealWindowSize(window_, fullscreen_, real_w_, real_h_);
        size_checked_ = true;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    const int w = std::min(surface->w, real_w_), h = std::min(surface->h, real_h_);
    const bool resized = w != surface_w_ || h != surface_h_;
    const PictureRect at = FitPicture(w, h, kWidth, kHeight, settings_.integer_scale);
    // A new size or a shrunk picture (each of its rows mixes two of the frame's) is drawn whole.
    const std::vector<Band> whole{{0, kHeight, 0, kWidth}};
    const std::vector<Band>& bands = resized || at.w < kWidth || at.h < kHeight ? whole : changed;
    if (resized) {
        // The bars beside the picture, once for each size.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        surface_w_ = w;
        surface_h_ = h;
    }
    rects_.clear();
    for (const Band& band : bands) {
        const PictureRect r =
            scaler_.Draw(shown_.data(), kWidth, kHeight, {band.left, band.top, band.right, band.bottom}, at,
                         static_cast<uint8_t*>(surface->pixels), surface->pitch);
        if (r.w > 0 && r.h > 0) rects_.push_back({r.x, r.y, r.w, r.h});
    }
    if (resized) rects_.assign(1, SDL_Rect{0, 0, w, h});
    if (rects_.empty()) return true;
    return SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) == 0;
}

HResult SdlDisplay::Present(Surface& back) {
    changed_ = true;
    if (lost_) return DDERR_SURFACELOST;
    if (!use_surface_ && !frame_) return DDERR_GENERIC;
    if (back.Width() != kWidth || back.Height() != kHeight) return DDERR_INVALIDPARAMS;
    // Only what was drawn since the last frame is compared, and only the rows that really changed are
    // shown again: a menu in which only a pointer moves costs the pointer's rows.
    const uint16_t* pixels_in = std::as_const(back).Pixels();
    bands_.clear();
    if (has_frame_ && shown_.size() == static_cast<size_t>(kWidth) * kHeight) {
        // Changed rows this close together are shown as one band.
        constexpr int kJoinedGap = 8;
        const RowSpans& drawn = back.Changes(Surface::kShown);
        for (int y = drawn.Top(); y < drawn.Bottom(); ++y) {
            // The row's changed columns: from the first span that differs to the last.
            int left = kWidth, right = 0;
            drawn.ForEachSpan(y, [&](int from, int to) {
                const uint16_t* in = pixels_in + y * kWidth + from;
                uint16_t* out = shown_.data() + y * kWidth + from;
                const size_t bytes = static_cast<size_t>(to - from) * 2;
                if (std::memcmp(in, out, bytes) == 0) return;
                std::memcpy(out, in, bytes);
                left = std::min(left, from);
                right = std::max(right, to);
            });
            if (left >= right) continue;
            if (!bands_.empty() && y - bands_.back().bottom <= kJoinedGap) {
                Band& band = bands_.back();
                band.bottom = y + 1;
                band.left = std::min(band.left, left);
                band.right = std::max(band.right, right);
            } else {
                bands_.push_back({y, y + 1, left, right});
            }
        }
    } else {
        shown_.assign(pixels_in, pixels_in + static_cast<size_t>(kWidth) * kHeight);
        bands_.push_back({0, kHeight, 0, kWidth});
    }
    back.ClearChanges(Surface::kShown);
    // Nothing changed: the window still shows this frame (exposure and resizing redraw it).
    changed_ = !bands_.empty();
    if (!changed_) return DD_OK;
    if (use_surface_) {
        if (!DrawToWindow(bands_)) {
            // The window's picture went with a size change; the next frame makes it again.
            surface_w_ = surface_h_ = 0;
            return DD_OK;
        }
        has_frame_ = true;
        return DD_OK;
    }
    const int first = bands_.front().top, last = bands_.back().bottom - 1;
    const SDL_Rect rows{0, first, kWidth, last - first + 1};
    if (frame_format_ == SDL_PIXELFORMAT_RGB565) {
        if (SDL_UpdateTexture(frame_, &rows, shown_.data() + first * kWidth, kWidth * 2) != 0)
            return DDERR_GENERIC;
    } else {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(frame_, &rows, &pixels, &pitch) != 0) return DDERR_GENERIC;
        for (int y = first; y <= last; ++y) {
            Widen565(shown_.data() + y * kWidth, static_cast<char*>(pixels) + (y - first) * pitch, kWidth);
        }
        SDL_UnlockTexture(frame_);
    }
    has_frame_ = true;
    Draw();
    return DD_OK;
}

void SdlDisplay::MarkLost(bool device_reset) {
    if (!renderer_) return;  // the window's own picture is never lost
    lost_ = true;
    device_reset_ = device_reset_ || device_reset;
}

HResult SdlDisplay::Restore() {
    if (!window_) return DDERR_GENERIC;
    if (use_surface_) {
        lost_ = false;
        return DD_OK;
    }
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
    if (use_surface_) {
        // Uncovered or resized: the whole picture again, at the size the window now really has.
        size_checked_ = false;
        surface_w_ = surface_h_ = 0;
        if (window_ && has_frame_) DrawToWindow({{0, kHeight, 0, kWidth}});
        return;
    }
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
    use_surface_ = false;
    has_frame_ = false;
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
