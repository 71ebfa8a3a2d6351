// A ringed gas giant seen from the surface of one of its icy moons.
#include <cmath>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "sky.h"
#include "vec.h"

namespace forge::pictures {

namespace {

// Faint coloured gas across the background.
void Nebula(Canvas& canvas, uint32_t seed, Rgb a, Rgb b, float strength) {
    // Two noise fields with different scales and seeds set the density and the hue separately, so
    // the colour shifts within one cloud. Squaring dust thins the faint parts: half density adds
    // only a quarter of the light.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        float n = Fbm(x / 260, y / 260, seed, 6);
        float m = Fbm(x / 140 + 5, y / 140, seed + 1, 5);
        float dust = Smoothstep(-0.1f, 0.5f, n);
        p += Mix(a, b, Clamp01(0.5f + m)) * (dust * dust * strength);
    });
}

// Ring density by radius (in planet radii): bands, a sharp gap and soft edges.
float RingDensity(double r, uint32_t seed) {
    if (r < 1.35 || r > 2.35) return 0;
    // The second noise coordinate is constant, so density depends on radius alone and the bands
    // stay circular.
    float d = 0.55f + 0.45f * Noise(r * 38, 0.5, seed) + 0.2f * Noise(r * 140, 1.5, seed + 1);
    d *= Smoothstep(1.35f, 1.45f, static_cast<float>(r)) * Smoothstep(2.35f, 2.2f, static_cast<float>(r));
    float gap = std::fabs(static_cast<float>(r) - 1.95f);
    // Empty within 0.015 of radius 1.95 and back to full density 0.04 away; for a planet of 140
    // pixels the empty part is about 4 pixels wide.
    d *= Smoothstep(0.015f, 0.04f, gap);
    if (r < 1.6) d *= 0.45f;  // the faint inner ring
    return Clamp01(d);
}

}  // namespace

// Paints from back to front: sky, planet with rings, small moon, then the ground, each layer
// covering what lies behind it. Screen x runs right, y down and z away from the viewer, so a
// smaller z is nearer.
void PaintRingedPlanet(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    // Nebula adds to the pixels, so they need a known base colour first.
    canvas.ForEach([](double, double, Rgb& p) { p = Hex(0x020308); });
    Nebula(canvas, seed, Hex(0x1b3a6a), Hex(0x5a2a6a), 0.35f);
    StarField stars;
    stars.count = 1800;
    stars.seed = seed + 2;
    Stars(canvas, stars);

    // The planet and its rings, seen from slightly above the ring plane; lit from the upper left.
    const Vec3 centre{420, 190, 0};
    const double radius = 140;
    const Vec3 toSun = Normalize({-0.75, -0.3, -0.6});
    const double tilt = -0.38, lean = 0.22;  // ring plane tipped toward us, and rotated
    // The unit axis of the rings, pointing up the screen and slightly toward the viewer. Its z
    // part must not be zero, because the ring plane lookup below divides by it.
    Vec3 normal =
        Normalize({std::sin(lean) * std::cos(tilt), -std::cos(lean) * std::cos(tilt), std::sin(tilt)});
    // Lies in the ring plane and marks longitude zero; its cross product with the normal gives the
    // second direction in that plane.
    Vec3 axisX = Normalize(Cross(normal, {0, 0, 1}));
    Ramp bands({{0.0f, Hex(0xe9d9b8)},
                {0.15f, Hex(0xc99a6a)},
                {0.3f, Hex(0xf0e2c4)},
                {0.42f, Hex(0xb77a4e)},
                {0.55f, Hex(0xe6cfa4)},
                {0.7f, Hex(0xa86a46)},
                {0.85f, Hex(0xdcc4a0)},
                {1.0f, Hex(0x8f6a52)}});
    // Expects p to lie in the ring plane already, and hands back the radius in planet radii along
    // with the density.
    auto ringAt = [&](Vec3 p, double& r) {
        Vec3 d = p - centre;
        r = Length(d) / radius;
        return RingDensity(r, seed + 3);
    };
    auto inPlanetShadow = [&](Vec3 p) {
        Vec3 toward = toSun;
        Vec3 oc = p - centre;
        // Ray against sphere, with toSun of unit length: b < 0 means the planet lies ahead on the
        // way to the sun, and a positive b * b - c means the ray meets it. A point two radii
        // behind the planet has b = -280 and c = 58800, so 78400 - 58800 is positive and it is in
        // shadow.
        double b = Dot(oc, toward), c = Dot(oc, oc) - radius * radius;
        return b < 0 && b * b - c > 0;
    };
    // Four samples per pixel smooth the planet's outline and the ring edges, as each sample either
    // hits or misses.
    const int ss = 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb sum{};
            float cover = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    double px = x + (i + 0.5) / ss, py = y + (j + 0.5) / ss;
                    double dx = px - centre.x, dy = py - centre.y, d2 = dx * dx + dy * dy;
                    bool hitPlanet = d2 < radius * radius;
                    // The near side of the sphere has negative z. A miss counts as very far away,
                    // so the rings always pass the depth test against open sky.
                    double zs = hitPlanet ? -std::sqrt(radius * radius - d2) : 1e9;
                    // The ring plane along this (orthographic) ray.
                    double zr = -(normal.x * dx + normal.y * dy) / normal.z;
                    Rgb c{};
                    float a = 0;
                    if (hitPlanet) {
                        Vec3 n{dx / radius, dy / radius, zs / radius};
                        // Bands follow latitude about the ring's axis, stirred by turbulence.
                        double lat = Dot(n, normal * -1.0);
                        double lon = std::atan2(Dot(n, Cross(normal, axisX)), Dot(n, axisX));
                        double stir = 0.06 * Fbm(lon * 3, lat * 9, seed + 4, 5) +
                                      0.02 * Fbm(lon * 12, lat * 30, seed + 5, 3);
                        // lat is the sine of the latitude, from -1 to 1, and is mapped to the
                        // ramp's 0 to 1.
                        Rgb base = bands(Clamp01(static_cast<float>((lat + stir) * 0.5 + 0.5)));
                        // Fine belts within the broad ones, and wisps drawn out along them.
                        float belts = static_cast<float>(std::sin((lat + stir * 1.5) * 46));
                        float wisps = Fbm(lon * 20, (lat + stir) * 60, seed + 7, 3);
                        base = base * (0.9f + 0.08f * belts + 0.1f * wisps);
                        // A great storm in the southern belts.
                        double sx = (lon - 0.7) / 0.22, sy = (lat + 0.32) / 0.07;
                        // Fades to about 0.37 at 0.22 from the centre in longitude or 0.07 in
                        // latitude, which makes a wide oval.
                        float storm = std::exp(-static_cast<float>(sx * sx + sy * sy));
                        base = Mix(base, Hex(0xc0583a), storm * 0.8f);
                        float diffuse = std::max(0.0f, static_cast<float>(Dot(n, toSun)));
                        // Eases the day into the night: where the dot product is 0.1, soft is 0.5
                        // and the direct light drops to 0.05.
                        float soft = Smoothstep(-0.05f, 0.25f, static_cast<float>(Dot(n, toSun)));
                        // Shadow of the rings on the cloud tops.
                        Vec3 sp{px, py, zs};
                        // The distance from the cloud tops to the ring plane along the sun's ray.
                        // Only a positive one puts the rings between this point and the sun; the
                        // densest ring then leaves a quarter of the light.
                        double tr = -Dot(sp - centre, normal) / Dot(toSun, normal);
                        float ringShade = 1;
                        if (tr > 0) {
                            double rr;
                            ringShade = 1 - 0.75f * ringAt(sp + toSun * tr, rr);
                        }
                        float limb = static_cast<float>(0.75 + 0.25 * std::pow(-n.z, 0.5));
                        c = base * (diffuse * 1.15f * soft * ringShade * limb + 0.02f);
                        a = 1;
                    }
                    double rr;
                    Vec3 rp{px, py, zr};
                    float ring = ringAt(rp, rr);
                    // The rings show only where they are nearer than the planet, so their far half
                    // vanishes behind it.
                    if (ring > 0 && zr < zs) {
                        Rgb tone =
                            Mix(Hex(0xd8c8a8), Hex(0x9a8470), Clamp01(static_cast<float>((rr - 1.4) * 1.2)));
                        float lit = inPlanetShadow(rp) ? 0.06f : 1.0f;
                        Rgb rc = tone * lit * 0.95f;
                        // Over open sky c starts black, so the mix leaves the ring colour already
                        // multiplied by its opacity. A density of 0.5 gives a = 0.46, and 54
                        // percent of the sky shows through.
                        c = Mix(c, rc, ring * 0.92f);
                        a = a + (1 - a) * ring * 0.92f;
                    }
                    sum += c;
                    cover += a;
                }
            cover /= ss * ss;
            if (cover <= 0) continue;
            Rgb& p = canvas.At(x, y);
            // sum already carries its coverage, so only the background is weighted here; weighting
            // both would darken the edges.
            p = sum * (1.0f / (ss * ss)) + p * (1 - cover);
        }
    // A small moon beyond.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        double dx = (x - 110) / 22, dy = (y - 110) / 22, d2 = dx * dx + dy * dy;
        // The cutoff lies just outside the soft edge, which ends near d2 = 1.05, so it saves work
        // without clipping the rim.
        if (d2 >= 1.08) return;
        float cover = Clamp01(static_cast<float>((1 - std::sqrt(d2)) * 22 + 0.5));
        double dz = -std::sqrt(std::max(0.0, 1 - d2));
        float lit = std::max(0.0f, static_cast<float>(0.8 * dx * -1 * 0.8 + -dy * 0.35 * 1 + -dz * 0.45));
        float tone = 0.75f + 0.25f * Fbm(dx * 3, dy * 3, seed + 6, 4);
        p = Mix(p, Hex(0xb8c8d8) * (lit * tone), cover);
    });

    // The icy moon we stand on: a curved horizon, craters foreshortened toward it.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The curve is highest at x = 300 and drops 13 rows by x = 40, before the noise
            // roughens it.
            double horizon = 392 + (x - 300.0) * (x - 300.0) / 5200.0 + 6 * Fbm(x / 40.0, 0, seed + 7, 4);
            if (y + 1 < horizon) continue;
            double below = y + 1 - horizon;
            // Depth is 10 at the horizon and 1 at 54 rows below it; the added 6 keeps it finite.
            // Since gx and gz grow with depth, the ground pattern shrinks toward the horizon.
            double depth = 60 / (below + 6);
            double gx = (x - 344) * depth / 40, gz = depth * 6;
            Cell crater = Worley(gx / 1.6, gz / 1.6 * 2.5, seed + 8);
            // Decided from the cell's id, so all pixels of one crater agree on whether it exists.
            bool hasCrater = HashUnit(static_cast<int32_t>(crater.id), 0, seed) > 0.35f;
            float rough = Fbm(gx * 2, gz * 2, seed + 9, 5);
            float dunes = Fbm(gx * 0.4, gz * 0.9, seed + 10, 4);
            // Light from the left: each bowl's left wall is in shadow, its right wall and rim lit.
            double side = (gx / 1.6 - crater.px) / 0.3;
            float inside = hasCrater ? Smoothstep(0.3f, 0.22f, crater.f1) : 0;
            // Rises to a peak at distance 0.3 and falls away by 0.38, a thin ring around the bowl.
            float rim =
                hasCrater ? Smoothstep(0.24f, 0.3f, crater.f1) * Smoothstep(0.38f, 0.3f, crater.f1) : 0;
            // side runs from -1 at the left wall to 1 at the right, moving the bowl's shade by up
            // to 0.45 either way. The rim term runs the other way, adding 0.3 on the left and
            // nothing on the right.
            float shade = 0.55f + 0.18f * rough + 0.2f * dunes +
                          inside * 0.45f * static_cast<float>(std::clamp(side, -1.0, 1.0)) +
                          rim * 0.3f * static_cast<float>(-std::clamp(side, -1.0, 1.0) * 0.5 + 0.5);
            shade *= static_cast<float>(0.6 + 0.4 * std::min(1.0, below / 60));
            Rgb ice = Ramp(
                {{0, Hex(0x1a2a48)}, {0.45f, Hex(0x5f7fa8)}, {0.75f, Hex(0xa9c2dc)}, {1, Hex(0xeef4fa)}})(
                Clamp01(shade));
            // Darkens the first 10 rows under the horizon, by half at the edge and by a quarter 5
            // rows down.
            ice = Mix(ice, Hex(0x101a30), Smoothstep(10, 0, static_cast<float>(below)) * 0.5f);
            // A pixel the horizon cuts through is covered in part: below = 0.4 blends in 40
            // percent ice.
            canvas.Blend(x, y, ice, Clamp01(static_cast<float>(below)));
        }
    // These come last so that they act on the finished picture, ground included.
    canvas.Vignette(0.25f);
    canvas.Grain(seed, 0.01f);
}

}  // namespace forge::pictures
