// The fireworks: bursts of 101 dots that fly out, fall under gravity and bounce off the screen edges.
#include <cmath>
#include <numbers>

#include "core/random.h"
#include "platform/portable_math.h"
#include "presentation/display_surfaces.h"
#include "presentation/effects.h"

namespace quillane {

namespace {

// Sine and cosine of whole degrees are computed once, on first use, and give the dots of a burst
// their directions. Burst refills the particles up to LastIndex and sets BurstTimer;
// UpdateFireworks moves the live ones and counts the timer down until FireworksDue reports that
// another burst may start. DrawFireworks writes the dots directly into the locked back surface.
struct TrigTables {
    std::array<float, 361> sin{}, cos{};
    TrigTables() {
        for (int i = 0; i <= 360; ++i) {
            const double radians = i * std::numbers::pi / 180.0;
            sin[i] = static_cast<float>(platform::PortableSin(radians));
            cos[i] = static_cast<float>(platform::PortableCos(radians));
        }
    }
};

const TrigTables& Trig() {
    static const TrigTables tables;
    return tables;
}

}  // namespace

const std::array<float, 361>& SinTable() {
    return Trig().sin;
}
const std::array<float, 361>& CosTable() {
    return Trig().cos;
}

void TParticleSystem::Burst(RandomGenerator& rng, int32_t sx, int32_t sy, int32_t last, int32_t spread) {
    // LastIndex bounds the loops of Update and Draw, so it is held to 1000, the highest index of
    // the array.
    if (last > static_cast<int32_t>(Particles.size()) - 1) last = static_cast<int32_t>(Particles.size()) - 1;
    LastIndex = last;
    BurstTimer = 28 + rng.Next(22);
    for (int32_t i = 0; i <= last; ++i) {
        TParticle& p = Particles[i];
        p.X = static_cast<float>(sx);
        p.Y = static_cast<float>(sy);
        p.Life = rng.Next(200);
        p.Angle = rng.Next(360);
        // Taking off half the spread lets r go negative, which sends the dot the opposite way
        // along its angle. With a spread of 10, a draw of 0 gives -5 and a draw of 9 gives 4.
        const double r = rng.Next(spread) - spread / 2.0;
        p.SpeedX = static_cast<float>(SinTable()[p.Angle] * r);
        p.SpeedY = static_cast<float>(CosTable()[p.Angle] * r);
    }
}

void TParticleSystem::Update() {
    for (int32_t i = 0; i <= LastIndex; ++i) {
        TParticle& p = Particles[i];
        if (p.Life <= 0) continue;
        p.X = p.X + p.SpeedX;
        // The position is put back on the edge along with the turn; a dot left beyond it could be
        // turned again by the next update. The side walls keep half the speed.
        if (p.X >= 794) {
            p.SpeedX = p.SpeedX * -0.5f;
            p.X = 794;
        }
        if (p.X < 5) {
            p.SpeedX = p.SpeedX * -0.5f;
            p.X = 5;
        }
        p.Y = p.Y + p.SpeedY;
        // The floor keeps 0.3 of the speed, the top edge all of it. A dot at 592 falling at 4
        // reaches 596, is set to 594 with speed -1.2, and gravity below makes that -1.0.
        if (p.Y >= 594) {
            p.SpeedY = static_cast<float>(p.SpeedY * -0.3);
            p.Y = 594;
        }
        if (p.Y < 5) {
            p.SpeedY = -p.SpeedY;
            p.Y = 5;
        }
        p.Life = p.Life - 1;
        p.SpeedY = static_cast<float>(p.SpeedY + 0.2);
    }
}

platform::HResult TParticleSystem::Draw(Surface& back) const {
    platform::LockedPixels pixels;
    const platform::HResult locked = back.Lock(pixels);
    if (locked != platform::DD_OK) return locked;
    for (int32_t i = 0; i <= LastIndex; ++i) {
        const TParticle& p = Particles[i];
        if (p.Life <= 0) continue;
        const int32_t x = static_cast<int32_t>(std::trunc(p.X)), y = static_cast<int32_t>(std::trunc(p.Y));
        for (int32_t dy = 0; dy < 2; ++dy)
            for (int32_t dx = 0; dx < 2; ++dx)
                if (x + dx >= 0 && x + dx < pixels.width && y + dy >= 0 && y + dy < pixels.height)
                    pixels.At(x + dx, y + dy) = 0;
    }
    back.Unlock();
    return platform::DD_OK;
}

void FireworksBurstAt(TParticleSystem& fireworks, RandomGenerator& rng, int32_t fx, int32_t fy) {
    fireworks.Burst(rng, fx + 56, fy + 44, 100, 10);
}

bool FireworksDue(const TParticleSystem& fireworks) {
    // The timer starts at 0, so the first burst is due at once. One set to 28 is due after 28
    // calls of UpdateFireworks.
    return fireworks.BurstTimer < 1;
}

void UpdateFireworks(TParticleSystem& fireworks) {
    fireworks.Update();
    fireworks.BurstTimer = fireworks.BurstTimer - 1;
}

platform::HResult DrawFireworks(const TParticleSystem& fireworks, DisplaySurfaces& g) {
    if (!g.FDDSBack) return platform::DDERR_GENERIC;
    return fireworks.Draw(*g.FDDSBack);
}

}  // namespace quillane
