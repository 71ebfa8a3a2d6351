// A Cairo drawing layer for shapes with curved outlines, composited onto a Canvas when done.
#pragma once

#include <cairo.h>

#include "canvas.h"

namespace forge::pictures {

class VectorLayer {
  public:
    VectorLayer(int width, int height);
    ~VectorLayer();
    VectorLayer(const VectorLayer&) = delete;
    VectorLayer& operator=(const VectorLayer&) = delete;

    cairo_t* Cr() { return cr_; }
    void Colour(Rgb c, float alpha = 1);
    void Clear();
    // Source-over onto the canvas, scaled by opacity.
    void CompositeOnto(Canvas& canvas, float opacity = 1) const;
    // The layer's coverage at a pixel, 0..1.
    float AlphaAt(int x, int y) const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace forge::pictures
