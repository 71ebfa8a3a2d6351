// Glyph outlines from FreeType turned into Cairo paths, and styled text drawing.
#include "gfx/lettering.h"

#include <fontconfig/fontconfig.h>
#include <freetype/ftoutln.h>

namespace forge {

namespace {

// The display face of the titles and the big fonts, and the package that brings it.
constexpr const char* kDisplayFamily = "Leckerli One";
// Used in the error message alone, to tell the user what to install.
constexpr const char* kDisplayPackage = "fonts-leckerli-one";

// The file fontconfig holds for family (and style, when given); empty (with a message) unless that very
// face is installed, so a missing font fails the build instead of drawing in whatever face stands in.
std::string FindFontFile(const char* family, const char* style, const char* package, std::string* error) {
    std::string file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (style) FcPatternAddString(want, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    // FcFontMatch returns the closest face it has, even when the family is missing. A match
    // therefore proves nothing until its family, and its style when one was asked for, compare
    // equal below.
    FcPattern* found = config ? FcFontMatch(config, want, &result) : nullptr;
    FcChar8* got_family = nullptr;
    FcChar8* got_file = nullptr;
    FcChar8* got_style = nullptr;
    if (found && FcPatternGetString(found, FC_FAMILY, 0, &got_family) == FcResultMatch &&
        FcPatternGetString(found, FC_FILE, 0, &got_file) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(got_family)) == family &&
        (!style || (FcPatternGetString(found, FC_STYLE, 0, &got_style) == FcResultMatch &&
                    std::string(reinterpret_cast<const char*>(got_style)) == style))) {
        // The strings belong to the found pattern, so the path is copied before that pattern is
        // destroyed.
        file = reinterpret_cast<const char*>(got_file);
    }
    if (found) FcPatternDestroy(found);
    FcPatternDestroy(want);
    if (config) FcConfigDestroy(config);
    // A message already present is kept, so when several fonts fail the first one is reported.
    if (file.empty() && error && error->empty()) {
        *error = std::string("font ") + family + (style ? std::string(" ") + style : std::string()) +
                 " is not installed (package " + package + ")";
    }
    return file;
}

// Carries the pen and scale through FreeType's outline callbacks. With k = 0.036, x = 10, baseline
// = 100 and xscale = 1, the font point (500, 700) lands at (28, 74.8): font y grows upwards,
// Cairo's downwards. lastX and lastY hold the current point, which FreeType does not pass to the
// callbacks but ConicTo needs.
struct PathSink {
    cairo_t* cr;
    double x, baseline, k, xscale;
    double lastX = 0, lastY = 0;  // font units

    double Px(double fx) const { return x + fx * k * xscale; }
    double Py(double fy) const { return baseline - fy * k; }
};

// FreeType does not announce the end of a contour, so starting one closes the one before.
// Returning 0 lets the decomposition go on; another value would stop it.
int MoveTo(const FT_Vector* to, void* user) {
    auto* s = static_cast<PathSink*>(user);
    cairo_close_path(s->cr);
    cairo_move_to(s->cr, s->Px(to->x), s->Py(to->y));
    s->lastX = to->x;
    s->lastY = to->y;
    return 0;
}

int LineTo(const FT_Vector* to, void* user) {
    auto* s = static_cast<PathSink*>(user);
    cairo_line_to(s->cr, s->Px(to->x), s->Py(to->y));
    s->lastX = to->x;
    s->lastY = to->y;
    return 0;
}

int ConicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
    auto* s = static_cast<PathSink*>(user);
    // A quadratic segment as the equivalent cubic.
    const double c1x = s->lastX + 2.0 / 3.0 * (c->x - s->lastX),
                 c1y = s->lastY + 2.0 / 3.0 * (c->y - s->lastY);
    const double c2x = to->x + 2.0 / 3.0 * (c->x - to->x), c2y = to->y + 2.0 / 3.0 * (c->y - to->y);
    cairo_curve_to(s->cr, s->Px(c1x), s->Py(c1y), s->Px(c2x), s->Py(c2y), s->Px(to->x), s->Py(to->y));
    s->lastX = to->x;
    s->lastY = to->y;
    return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* s = static_cast<PathSink*>(user);
    cairo_curve_to(s->cr, s->Px(c1->x), s->Py(c1->y), s->Px(c2->x), s->Py(c2->y), s->Px(to->x), s->Py(to->y));
    s->lastX = to->x;
    s->lastY = to->y;
    return 0;
}

}  // namespace

Typeface::Typeface(FT_Library library, const std::string& path, std::string* error) {
    if (FT_New_Face(library, path.c_str(), 0, &face_) != 0) {
        // The destructor tests for this null before releasing the face.
        face_ = nullptr;
        if (error && error->empty()) *error = "cannot open font " + path;
    }
}

Typeface::~Typeface() {
    if (face_) FT_Done_Face(face_);
}

// Loads c in unscaled font units, so callers multiply by size / units_per_EM themselves. The
// result sits in the face's single glyph slot and lasts until the next Load. Text is taken byte by
// byte, and the cast keeps bytes above 127 from turning negative. A character the font lacks maps
// to glyph 0, its missing-glyph shape.
bool Typeface::Load(char c) const {
    const FT_UInt index = FT_Get_Char_Index(face_, static_cast<unsigned char>(c));
    return FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
}

// Appends to the current path without clearing it, so a whole string can be built up glyph by
// glyph. Returns the advance in pixels, without tracking, or 0 if the glyph does not load.
double Typeface::AddGlyph(cairo_t* cr, char c, double x, double baseline, double size, double xscale) const {
    if (!Load(c)) return 0;
    PathSink sink{cr, x, baseline, size / face_->units_per_EM, xscale};
    FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    FT_Outline_Decompose(&face_->glyph->outline, &funcs, &sink);
    // No MoveTo follows the last contour, so it is closed here.
    cairo_close_path(cr);
    return face_->glyph->metrics.horiAdvance * sink.k * xscale;
}

double Typeface::Advance(char c, double size, double xscale) const {
    if (!Load(c)) return 0;
    return face_->glyph->metrics.horiAdvance * size / face_->units_per_EM * xscale;
}

// The box is relative to the glyph's origin with y up, so a descender gives a negative bottom. It
// encloses the curves' control points as well as the points on the outline.
Typeface::Box Typeface::InkBox(char c, double size, double xscale) const {
    if (!Load(c)) return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&face_->glyph->outline, &box);
    const double k = size / face_->units_per_EM;
    return {box.xMin * k * xscale, box.xMax * k * xscale, box.yMin * k, box.yMax * k};
}

// Finds the x of the highest and of the lowest outline point; on a tie the first one in the
// outline wins.
Typeface::Ends Typeface::Extremes(char c, double size, double xscale) const {
    if (!Load(c) || face_->glyph->outline.n_points == 0) return {};
    const FT_Outline& outline = face_->glyph->outline;
    const FT_Vector* top = nullptr;
    const FT_Vector* bottom = nullptr;
    for (int i = 0; i < outline.n_points; ++i) {
        if (FT_CURVE_TAG(outline.tags[i]) != FT_CURVE_TAG_ON) continue;  // control points lie off the ink
        const FT_Vector* p = &outline.points[i];
        if (!top || p->y > top->y) top = p;
        if (!bottom || p->y < bottom->y) bottom = p;
    }
    // Both pointers are set at the first on-curve point, so testing one covers both.
    if (!top) return {};
    const double k = size / face_->units_per_EM * xscale;
    return {top->x * k, bottom->x * k};
}

// Marks added to a glyph must wind the same way, or a winding fill would cut them out. A glyph
// that does not load counts as clockwise.
bool Typeface::OuterClockwise(char c) const {
    return !Load(c) || FT_Outline_Get_Orientation(&face_->glyph->outline) == FT_ORIENTATION_TRUETYPE;
}

double Typeface::CapHeight(double size) const {
    return InkBox('H', size, 1.0).top;
}

Typefaces::Typefaces(std::string* error) {
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        if (error) *error = "cannot start FreeType";
        // The faces stay null here, which is why ok() tests the library before it touches them.
        return;
    }
    auto open = [&](const char* family, const char* style, const char* package) {
        return std::make_unique<Typeface>(library, FindFontFile(family, style, package, error), error);
    };
    sansBold = open("DejaVu Sans", "Bold", "fonts-dejavu-core");
    sans = open("DejaVu Sans", "Book", "fonts-dejavu-core");
    display = open(kDisplayFamily, nullptr, kDisplayPackage);
}

Typefaces::~Typefaces() {
    // The faces must go before the library: FT_Done_FreeType frees the faces it still holds, and
    // releasing them afterwards would touch freed memory.
    sansBold.reset();
    sans.reset();
    display.reset();
    if (library) FT_Done_FreeType(library);
}

bool Typefaces::ok() const {
    return library && sansBold->ok() && sans->ok() && display->ok();
}

// Tracking is added after the last character too, matching how DrawText moves its pen. Three
// characters of advance 10 with tracking 2 measure 36.
double TextAdvance(const Lettering& style, std::string_view text) {
    double w = 0;
    for (char c : text) w += style.face->Advance(c, style.size, style.xscale) + style.tracking;
    return w;
}

// Calls buildPath with the shadow's offset, if there is one, and then with none, so it must append
// the same shape on both calls. The winding rule keeps overlapping contours of the same direction
// joined.
void DrawStyled(cairo_t* cr, const Lettering& style, double capTop, double baseline,
                const std::function<void(cairo_t*, double, double)>& buildPath) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (style.shadowX != 0 || style.shadowY != 0) {
        cairo_new_path(cr);
        buildPath(cr, style.shadowX, style.shadowY);
        SetColour(cr, style.shadowColour, style.shadowAlpha);
        cairo_fill_preserve(cr);
        if (style.outline > 0) {
            cairo_set_line_width(cr, style.outline * 2);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
    buildPath(cr, 0, 0);
    if (style.outline > 0) {
        SetColour(cr, style.outlineColour);
        // The stroke is centred on the contour and the fill then covers its inner half, so an
        // outline of 2 is stroked 4 wide and shows 2 outside.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_stroke_preserve(cr);
    }
    LinearSource(cr, 0, capTop, 0, baseline, {{0.0, style.top}, {1.0, style.bottom}});
    cairo_fill_preserve(cr);
    if (style.gloss > 0) {
        // The glyphs become the clip, so the white fade stays inside them. It runs out 55% down
        // the capitals, 11 pixels for a cap height of 20, and the restore below lifts the clip.
        cairo_clip(cr);
        const double cap = baseline - capTop;
        cairo_pattern_t* p = cairo_pattern_create_linear(0, capTop, 0, capTop + cap * 0.55);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, style.gloss);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    // The restore does not bring back the path, so a leftover one would join the caller's next
    // drawing.
    cairo_new_path(cr);
    cairo_restore(cr);
}

double DrawText(cairo_t* cr, const Lettering& style, double x, double baseline, std::string_view text) {
    DrawStyled(cr, style, baseline - style.face->CapHeight(style.size), baseline,
               [&](cairo_t* c, double dx, double dy) {
                   // The pen restarts on each call, so the shadow and the face get identical
                   // spacing.
                   double pen = x + dx;
                   for (char ch : text)
                       pen += style.face->AddGlyph(c, ch, pen, baseline + dy, style.size, style.xscale) +
                              style.tracking;
               });
    return TextAdvance(style, text);
}

void DrawTextCentred(cairo_t* cr, const Lettering& style, double cx, double baseline, std::string_view text) {
    DrawText(cr, style, cx - TextAdvance(style, text) / 2, baseline, text);
}

}  // namespace forge
