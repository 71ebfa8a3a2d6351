// Cairo layer: an ARGB32 image surface drawn with paths, then blended into the float canvas.
#include "vector_layer.h"

#include <cstdint>

namespace forge::pictures {

// Owns a Cairo surface and the context that draws into it, from construction to destruction.
// Callers draw through the context, then CompositeOnto blends the pixels into a canvas or Alpha
// reads their coverage. Both leave the layer as it was, so a layer that is reused needs Clear
// first, or its old shapes are blended again.
VectorLayer::VectorLayer(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

VectorLayer::~VectorLayer() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void VectorLayer::Colour(Rgb c, float alpha) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
}

void VectorLayer::Clear() {
    cairo_save(cr_);
    // The save and restore around this keep the clearing operator from leaking into later drawing.
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

std::vector<float> VectorLayer::Alpha() const {
    // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::vector<float> alpha(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // The stride counts bytes and may exceed width * 4, so the row is found on the byte
        // pointer before the cast.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x)
            alpha[static_cast<size_t>(y) * width_ + x] = static_cast<float>(row[x] >> 24) / 255.0f;
    }
    return alpha;
}

void VectorLayer::CompositeOnto(Canvas& canvas, float opacity) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_ && y < canvas.Height(); ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_ && x < canvas.Width(); ++x) {
            uint32_t p = row[x];
            if ((p >> 24) == 0) continue;
            float a = static_cast<float>(p >> 24) / 255.0f * opacity;
            // Premultiplied source: dst = src + dst * (1 - a).
            Rgb src{static_cast<float>((p >> 16) & 255) / 255.0f, static_cast<float>((p >> 8) & 255) / 255.0f,
                    static_cast<float>(p & 255) / 255.0f};
            Rgb& d = canvas.At(x, y);
            // Colour and alpha must both be scaled by opacity: a fully opaque white pixel at
            // opacity 0.5 adds 0.5 and keeps half of the canvas.
            d = src * opacity + d * (1 - a);
        }
    }
}

}  // namespace forge::pictures
