// The column renderer: each screen column marches its ray over the ground from near to far and fills
// the rows the ground rises into, so nearer ground hides farther ground for free.
#include "terrain.h"

#include <cmath>
#include <vector>

namespace forge::pictures {

namespace {

constexpr double kMaxSpan = 2.0;  // rows one march step may uncover
constexpr double kMinStep = 0.02;

}  // namespace

void RenderTerrain(Canvas& canvas, const TerrainView& view, const HeightFn& height,
                   const TerrainShadeFn& shade, WaterMap* water, std::vector<float>* depth) {
    // Several columns per pixel across; down a column each row takes the exact share of every span
    // that overlaps it, which antialiases the ridges without more rows.
    const int s = view.supersample;
    const int W = canvas.Width() * s, H = canvas.Height();
    const double focal = view.focal, horizon = view.horizon;
    Vec3 forward{std::sin(view.yaw), 0, std::cos(view.yaw)};
    Vec3 right{std::cos(view.yaw), 0, -std::sin(view.yaw)};

    // Premultiplied colour and coverage per column sample, water samples alongside.
    std::vector<Rgb> colour(static_cast<size_t>(W) * H);
    std::vector<float> alpha(static_cast<size_t>(W) * H, 0);
    std::vector<float> wet(water ? static_cast<size_t>(W) * H : 0, 0);
    std::vector<float> wetDepth(wet.size()), wetX(wet.size()), wetZ(wet.size());
    std::vector<float> nearest(depth ? static_cast<size_t>(W) * H : 0, 0);

    for (int px = 0; px < W; ++px) {
        double u = ((px + 0.5) / s - canvas.Width() * 0.5) / focal;
        Vec3 dir = forward + right * u;
        Vec3 unit = Normalize(dir);
        double ybuf = H;  // everything below this is covered
        bool prevDrawn = false;
        Rgb prevColour{};
        double t = view.nearDepth, tPrev = t, dt = kMinStep;
        while (t < view.farDepth && ybuf > 0) {
            // Stop once even the highest ground could not reach the uncovered rows.
            if (view.maxHeight >= view.eye.y) {
                if (horizon - (view.maxHeight - view.eye.y) * focal / t >= ybuf) break;
            } else if (horizon + (view.eye.y - view.maxHeight) * focal / view.farDepth >= ybuf) {
                break;
            }
            Vec3 p = view.eye + dir * t;
            double foot = t / focal;
            double g = height(p.x, p.z, foot);
            bool isWater = g < view.waterLevel;
            double top = isWater ? view.waterLevel : g;
            double ys = horizon - (top - view.eye.y) * focal / t;
            // A step that uncovers many rows at once went too far: go back and take shorter steps,
            // so steep faces get shaded row by row instead of smeared.
            if (ys < ybuf - kMaxSpan && t > tPrev && dt > kMinStep) {
                dt = std::max(kMinStep, dt * kMaxSpan / (ybuf - ys) * 0.9);
                t = tPrev + dt;
                continue;
            }
            if (ys < ybuf) {
                TerrainPoint point;
                point.position = {p.x, top, p.z};
                point.view = unit;
                point.depth = t;
                point.footprint = foot;
                point.ground = g;
                point.water = isWater;
                if (isWater) {
                    point.normal = {0, 1, 0};
                } else {
                    double e = std::max(foot, 0.01);
                    double gx = height(p.x + e, p.z, foot) - g;
                    double gz = height(p.x, p.z + e, foot) - g;
                    point.normal = Normalize({-gx, e, -gz});
                }
                Rgb c = shade(point);
                double span = ybuf - ys;
                int rowTop = std::max(0, static_cast<int>(std::floor(ys)));
                int rowEnd = std::min(H, static_cast<int>(std::ceil(ybuf)));
                for (int row = rowTop; row < rowEnd; ++row) {
                    double a = std::max(ys, static_cast<double>(row)), b = std::min(ybuf, row + 1.0);
                    float cover = static_cast<float>(b - a);
                    if (cover <= 0) continue;
                    size_t i = static_cast<size_t>(row) * W + px;
                    Rgb cc = c;
                    if (prevDrawn && span > 1)
                        cc = Mix(c, prevColour, static_cast<float>(((a + b) * 0.5 - ys) / span));
                    colour[i] += cc * cover;
                    alpha[i] += cover;
                    if (depth && nearest[i] == 0) nearest[i] = static_cast<float>(t);
                    if (water && isWater) {
                        wet[i] += cover;
                        wetDepth[i] = static_cast<float>(t);
                        wetX[i] = static_cast<float>(p.x);
                        wetZ[i] = static_cast<float>(p.z);
                    }
                }
                ybuf = ys;
                prevColour = c;
                prevDrawn = true;
            } else {
                prevDrawn = false;
            }
            tPrev = t;
            dt = std::min(std::max(kMinStep, view.step * t), dt * 1.5);
            t += dt;
        }
    }

    // Down to the canvas: average the columns of each pixel, then source-over.
    float inv = 1.0f / static_cast<float>(s);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            Rgb sum{};
            float a = 0, wsum = 0, wd = 0, wx = 0, wz = 0, wn = 0;
            for (int i = 0; i < s; ++i) {
                size_t k = static_cast<size_t>(y) * W + (x * s + i);
                sum += colour[k];
                a += alpha[k];
                if (water && wet[k] > 0) {
                    wsum += wet[k];
                    wd += wetDepth[k];
                    wx += wetX[k];
                    wz += wetZ[k];
                    wn += 1;
                }
            }
            if (a <= 0) continue;
            if (depth) {
                float d = 0;
                for (int i = 0; i < s; ++i) {
                    float v = nearest[static_cast<size_t>(y) * W + (x * s + i)];
                    if (v > 0 && (d == 0 || v < d)) d = v;
                }
                (*depth)[static_cast<size_t>(y) * canvas.Width() + x] = d;
            }
            a = std::min(1.0f, a * inv);
            Rgb& d = canvas.At(x, y);
            d = sum * inv + d * (1 - a);
            if (water && wn > 0) {
                size_t k = water->Index(x, y);
                water->cover[k] = std::min(1.0f, wsum * inv);
                water->depth[k] = wd / wn;
                water->worldX[k] = wx / wn;
                water->worldZ[k] = wz / wn;
            }
        }
}

float TerrainShadow(const HeightFn& height, Vec3 from, Vec3 sun, double reach, int steps, double softness) {
    float light = 1;
    double t = reach / steps * 0.5;
    for (int i = 0; i < steps; ++i) {
        Vec3 p = from + sun * t;
        double g = height(p.x, p.z, 4 + t * 0.05);
        double clearance = p.y - g;
        light = std::min(light, static_cast<float>(clearance * softness / t));
        if (light <= 0) return 0;
        t += reach / steps;
    }
    return Clamp01(light);
}

}  // namespace forge::pictures
