// The marks of the password glyphs, laid out from each glyph's own ink box so they follow the face.
#include "gfx/glyph_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace forge {

namespace {

struct Point {
    double x, y;  // pixels from the glyph's origin, y up
};
using Polygon = std::vector<Point>;

// A bar of the given thickness along the segment from a to b, with square ends.
Polygon Bar(Point a, Point b, double thickness) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const double nx = -(b.y - a.y) / len * thickness / 2, ny = (b.x - a.x) / len * thickness / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

std::vector<Polygon> MarksOf(const Typeface& face, char c, double size, double xscale) {
    const Typeface::Box box = face.InkBox(c, size, xscale);
    const double w = box.right - box.left, h = box.top - box.bottom;
    const double thickness = size * 0.085;
    switch (c) {
        case '0': {
            // Shallower than the face's slant, so it crosses the narrow counter instead of filling it.
            const double mid = box.bottom + h / 2;
            return {
                Bar({box.left + w * 0.2, mid - h * 0.2}, {box.right - w * 0.2, mid + h * 0.2}, thickness)};
        }
        case 'I': {
            // Serifs at both ends of the stroke, which otherwise reads as a slash.
            const Typeface::Ends ends = face.Extremes(c, size, xscale);
            const double reach = size * xscale * 0.3, serif = thickness * 1.3;
            return {Bar({ends.topX - reach, box.top - serif / 2}, {ends.topX + reach, box.top - serif / 2},
                        serif),
                    Bar({ends.bottomX - reach, box.bottom + serif / 2},
                        {ends.bottomX + reach, box.bottom + serif / 2}, serif)};
        }
        case 'Z': {
            // A bar right through the middle; without it the Z is this face's 2.
            const double mid = box.bottom + h / 2;
            return {Bar({box.left + w * 0.06, mid}, {box.right - w * 0.06, mid}, thickness * 1.2)};
        }
        default:
            return {};
    }
}

// Twice the signed area, positive when the points run anticlockwise with y up.
double Winding(const Polygon& p) {
    double sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

}  // namespace

Typeface::Box MarkedInkBox(const Typeface& face, char c, double size, double xscale) {
    Typeface::Box box = face.InkBox(c, size, xscale);
    for (const Polygon& mark : MarksOf(face, c, size, xscale))
        for (const Point& p : mark) {
            box.left = std::min(box.left, p.x);
            box.right = std::max(box.right, p.x);
            box.bottom = std::min(box.bottom, p.y);
            box.top = std::max(box.top, p.y);
        }
    return box;
}

void AddGlyphMarks(cairo_t* cr, const Typeface& face, char c, double x, double baseline, double size,
                   double xscale) {
    const bool clockwise = face.OuterClockwise(c);
    for (Polygon mark : MarksOf(face, c, size, xscale)) {
        if ((Winding(mark) < 0) != clockwise) std::reverse(mark.begin(), mark.end());
        cairo_new_sub_path(cr);
        for (const Point& p : mark) cairo_line_to(cr, x + p.x, baseline - p.y);
        cairo_close_path(cr);
    }
}

}  // namespace forge
