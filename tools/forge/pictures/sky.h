// Sky painters shared by the landscapes: gradients, sun and moon, stars and cloud decks.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "colour.h"

namespace forge::pictures {

// Fills rows y0..y1 with the ramp sampled from 0 (top) to 1 (bottom); rows outside take the ends.
void VerticalGradient(Canvas& canvas, const Ramp& ramp, double y0, double y1);

// A warm halo around a light source, added to what is there.
void SunGlow(Canvas& canvas, double cx, double cy, Rgb colour, double radius, float strength);
void SunDisc(Canvas& canvas, double cx, double cy, double r, Rgb core, Rgb rim);
// A full moon with maria and a soft halo.
void Moon(Canvas& canvas, double cx, double cy, double r, Rgb colour, float halo, uint32_t seed);

struct StarField {
    int count = 1500;
    double yMax = kPictureHeight;  // no stars below this row
    float brightness = 1;
    float fadeToward = 0;  // stars fade to nothing toward yMax by this share of the height
    uint32_t seed = 1;
};
void Stars(Canvas& canvas, const StarField& stars);

// A deck of clouds on a horizontal plane seen foreshortened above the horizon, or flat when
// focal is 0 (then scale works on screen pixels).
struct CloudDeck {
    double horizon = 300;  // screen row of the horizon
    double focal = 500;    // pixels per unit at unit depth
    double height = 1;     // height of the deck above the eye
    double scale = 0.5;    // noise frequency on the plane
    double stretch = 1;    // > 1 stretches clouds sideways
    double driftX = 0, driftZ = 0;
    float coverage = 0.0f;  // noise level where cloud begins (-1..1, higher = fewer clouds)
    float softness = 0.35f;
    float opacity = 1;
    int octaves = 6;
    float billow = 0;  // 0 smooth fbm, 1 puffy (abs) noise
    Rgb lit{1, 1, 1}, shade{0.6f, 0.65f, 0.75f};
    double sunX = 0, sunY = -1;  // screen direction toward the light, for the self-shadowing
    float lightReach = 0.25f;    // how far (in noise units) the shadow test looks
    double yTop = 0, yBottom = kPictureHeight;
    double horizonFade = 40;  // clouds thin out over this many rows above the horizon
    uint32_t seed = 7;
};
void Clouds(Canvas& canvas, const CloudDeck& deck);
// The deck's cloud density (0..1) at a screen point, for painters that shade clouds themselves.
float CloudDensity(const CloudDeck& deck, double x, double y);

}  // namespace forge::pictures
