// Sky painters: gradients, sun, moon, star fields and cloud decks receding to the horizon.
#include "sky.h"

#include <cmath>

#include "exact_math.h"
#include "noise.h"
#include "random.h"

namespace forge::pictures {

// Each row is sampled at its centre, so with y0 = 0 and y1 = 300 row 149 reads the ramp at 149.5 /
// 300, about 0.498. y1 must differ from y0 because their difference is the divisor.
void VerticalGradient(Canvas& canvas, const Ramp& ramp, double y0, double y1) {
    for (int y = 0; y < canvas.Height(); ++y) {
        Rgb c = ramp(static_cast<float>((y + 0.5 - y0) / (y1 - y0)));
        for (int x = 0; x < canvas.Width(); ++x) canvas.At(x, y) = c;
    }
}

void SunGlow(Canvas& canvas, double cx, double cy, Rgb colour, double radius, float strength) {
    canvas.ForEach([&](double x, double y, Rgb& p) {
        // Distance is in units of radius. The two terms below add up to 1 at the centre and to
        // about 0.10 at d = 1, so the glow carries on well past radius.
        double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
        // A tight core plus a long tail, as light scatters in haze.
        float f = static_cast<float>(0.6 * Exp(-d * d * 4) + 0.4 * Exp(-d * 1.5));
        p += colour * (f * strength);
    });
}

void SunDisc(Canvas& canvas, double cx, double cy, double r, Rgb core, Rgb rim) {
    int x0 = std::max(0, static_cast<int>(cx - r - 2)),
        x1 = std::min(canvas.Width() - 1, static_cast<int>(cx + r + 2));
    int y0 = std::max(0, static_cast<int>(cy - r - 2)),
        y1 = std::min(canvas.Height() - 1, static_cast<int>(cy + r + 2));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::sqrt((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy));
            // The edge ramps over one pixel centred on r: with r = 10, cover is 1 at d = 9.5, 0.5
            // at d = 10 and 0 at d = 10.5.
            float cover = Clamp01(static_cast<float>(r - d + 0.5));
            if (cover <= 0) continue;
            // Limb darkening toward the rim.
            float mu = static_cast<float>(std::sqrt(std::max(0.0, 1 - (d / r) * (d / r))));
            canvas.Blend(x, y, Mix(rim, core, std::sqrt(mu)), cover);
        }
}

void Moon(Canvas& canvas, double cx, double cy, double r, Rgb colour, float halo, uint32_t seed) {
    // The halo goes down first so that the disc is blended over it.
    if (halo > 0) canvas.Glow(cx, cy, r * 3.5, colour * 0.35f, halo);
    int x0 = std::max(0, static_cast<int>(cx - r - 2)),
        x1 = std::min(canvas.Width() - 1, static_cast<int>(cx + r + 2));
    int y0 = std::max(0, static_cast<int>(cy - r - 2)),
        y1 = std::min(canvas.Height() - 1, static_cast<int>(cy + r + 2));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Offsets are in moon radii, so the surface pattern grows with the disc; the edge test
            // multiplies by r to get back to pixels.
            double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
            double d = std::sqrt(dx * dx + dy * dy);
            float cover = Clamp01(static_cast<float>((1 - d) * r + 0.5));
            if (cover <= 0) continue;
            float maria = Fbm(dx * 1.6 + 3, dy * 1.6, seed, 4);
            float craters = Fbm(dx * 7, dy * 7, seed + 9, 3);
            float tone = 0.86f - 0.22f * Smoothstep(-0.05f, 0.3f, maria) + 0.06f * craters;
            float limb = static_cast<float>(0.82 + 0.18 * std::sqrt(std::max(0.0, 1 - d * d)));
            canvas.Blend(x, y, colour * (tone * limb), cover);
        }
}

void Stars(Canvas& canvas, const StarField& stars) {
    // Every star takes four draws in the same order (x, y, size, tint), whatever the brightness or
    // fade. An extra or skipped draw would move all the stars after it.
    Rng rng(stars.seed);
    for (int i = 0; i < stars.count; ++i) {
        double x = rng.Range(0, canvas.Width());
        double y = rng.Range(0, stars.yMax);
        // Many faint stars, few bright ones.
        double u = rng.Uniform(), u3 = u * u * u;
        // The sixth power of u: 0.5 gives 0.016 and 0.9 gives 0.53. Only u above about 0.79 passes
        // the 0.25 test for a glow below.
        float m = static_cast<float>(u3 * u3);
        float fade = 1;
        // With yMax = 400 and fadeToward = 0.25, stars keep full brightness down to row 300 and
        // vanish at 400.
        if (stars.fadeToward > 0)
            fade = 1 - Smoothstep(static_cast<float>(stars.yMax * (1 - stars.fadeToward)),
                                  static_cast<float>(stars.yMax), static_cast<float>(y));
        float temp = rng.RangeF(0, 1);
        Rgb tint =
            temp < 0.3f ? Rgb{0.75f, 0.85f, 1.0f} : (temp > 0.85f ? Rgb{1.0f, 0.85f, 0.65f} : Rgb{1, 1, 1});
        float b = (0.18f + 1.6f * m) * stars.brightness * fade;
        int ix = static_cast<int>(x), iy = static_cast<int>(y);
        float fx = static_cast<float>(x - ix), fy = static_cast<float>(y - iy);
        // Split over four pixels so the star sits between them smoothly.
        canvas.Add(ix, iy, tint * (b * (1 - fx) * (1 - fy)));
        canvas.Add(ix + 1, iy, tint * (b * fx * (1 - fy)));
        canvas.Add(ix, iy + 1, tint * (b * (1 - fx) * fy));
        canvas.Add(ix + 1, iy + 1, tint * (b * fx * fy));
        if (m > 0.25f) canvas.Glow(x, y, 1.2 + 2.5 * m, tint, 0.25f * m * stars.brightness * fade);
    }
}

namespace {

// Fractal noise with a fractional octave count, so detail fades out smoothly where a pixel covers
// more than the finest waves (toward the horizon) instead of sparkling.
float FbmFade(double u, double v, uint32_t seed, double octaves, bool puffy) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < static_cast<int>(std::ceil(octaves)); ++i) {
        // The last octave gets the fractional part as its weight: octaves = 2.3 gives 1, 1 and
        // 0.3. Dividing by norm at the end keeps the range steady as octaves fade; octaves must be
        // above 0 or norm stays 0.
        float w = static_cast<float>(std::min(1.0, octaves - i));
        float n = Noise(u, v, seed + static_cast<uint32_t>(i) * 101u);
        if (puffy) n = 1 - 2 * std::fabs(n);
        sum += amp * w * n;
        norm += amp * w;
        amp *= 0.5f;
        // Doubles the frequency and turns the axes by about 37 degrees, so the octaves' lattices
        // don't line up. Both results are needed before u is overwritten.
        double nu = 1.6 * u - 1.2 * v, nv = 1.2 * u + 1.6 * v;
        u = nu + 17.13;
        v = nv - 9.71;
    }
    return sum / norm;
}

}  // namespace

float CloudDensity(const CloudDeck& deck, double x, double y) {
    double u, v, foot;
    if (deck.focal > 0) {
        double above = deck.horizon - y;
        // Keeps depth finite for points at or below the horizon, which the light probe in Clouds
        // can reach.
        if (above <= 0.5) above = 0.5;
        double depth = deck.height * deck.focal / above;
        u = (x - kPictureWidth * 0.5) * depth / deck.focal;
        v = depth;
        // Noise distance covered by one pixel, the larger of its reach in depth and sideways. With
        // the default deck, 100 rows above the horizon depth is 5 and foot is 0.05 * 0.5 = 0.025.
        foot = std::max(depth * depth / (deck.height * deck.focal), depth / deck.focal / deck.stretch) *
               deck.scale;
    } else {
        u = x;
        v = y;
        foot = deck.scale;
    }
    u = u * deck.scale / deck.stretch + deck.driftX;
    v = v * deck.scale + deck.driftZ;
    // Each octave doubles the frequency, hence the base 2 log: foot 0.025 allows about 4.6
    // octaves, foot 0.1 only 2.6. deck.octaves must be at least 1 for the clamp's bounds to be in
    // order.
    double octaves = std::clamp(Log(0.6 / foot) / Log(2), 1.0, static_cast<double>(deck.octaves));
    float n = FbmFade(u, v, deck.seed, octaves, false);
    if (deck.billow > 0) n = Lerp(n, FbmFade(u, v, deck.seed + 77, octaves, true) * 0.8f + 0.1f, deck.billow);
    return Smoothstep(deck.coverage, deck.coverage + deck.softness, n);
}

void Clouds(Canvas& canvas, const CloudDeck& deck) {
    int y0 = std::max(0, static_cast<int>(deck.yTop));
    int y1 = std::min(canvas.Height(), static_cast<int>(deck.yBottom));
    double len = std::sqrt(deck.sunX * deck.sunX + deck.sunY * deck.sunY);
    // Without a sun direction the light comes from straight up, which is negative y on screen.
    double sx = len > 0 ? deck.sunX / len : 0, sy = len > 0 ? deck.sunY / len : -1;
    for (int y = y0; y < y1; ++y) {
        if (deck.focal > 0 && y + 0.5 >= deck.horizon) break;
        // The shadow probe reaches a fixed distance on the plane, so fewer pixels far away.
        double probe = 18;
        if (deck.focal > 0) probe = std::max(1.5, 18.0 * (deck.horizon - y - 0.5) / 160.0);
        // A lightReach of 0.25 leaves the probe unchanged and 0.5 doubles it. This comes after the
        // 1.5 pixel floor, so a small lightReach can still go below that.
        probe *= deck.lightReach / 0.25f;
        for (int x = 0; x < canvas.Width(); ++x) {
            double px = x + 0.5, py = y + 0.5;
            float d = CloudDensity(deck, px, py);
            if (deck.focal > 0 && deck.horizonFade > 0)
                d *= Smoothstep(0, static_cast<float>(deck.horizonFade),
                                static_cast<float>(deck.horizon - py));
            // Clear sky leaves here before paying for the second density lookup.
            if (d <= 0.002f) continue;
            float toward = CloudDensity(deck, px + sx * probe, py + sy * probe);
            // Density falling toward the sun means a lit flank: d = 0.8 with toward = 0.6 gives
            // 0.97, while toward = 1 gives 0.33.
            float light = Clamp01(0.65f + (d - toward) * 1.6f);
            // Thin edges catch more light than the thick cores.
            light = Clamp01(light + (1 - d) * 0.25f);
            Rgb c = Mix(deck.shade, deck.lit, light);
            canvas.Blend(x, y, c, d * deck.opacity);
        }
    }
}

}  // namespace forge::pictures
