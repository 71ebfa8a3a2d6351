// A Cairo drawing layer for shapes with curved outlines, composited onto a Canvas when done.
#pragma once

#include <cairo.h>

#include <vector>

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
    // The layer's coverage, 0..1, pixel by pixel row by row.
    std::vector<float> Alpha() const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace forge::pictures
