// Emperor penguins for the icebergs' floe: adults and downy chicks standing, one tobogganing, and the
// long shadows the low sun throws from them.
#pragma once

#include <cstdint>

#include "canvas.h"

namespace forge::pictures {

struct Penguin {
    double x, feet, size;  // feet on the floe, size in pixels from feet to crown
    double turn;           // -1 profile facing left .. 0 facing us .. 1 profile facing right
    double bow;            // leans the head forward, 0..1
    bool chick;
};

// Every shadow goes down before the first bird, so no bird's shadow falls over another bird.
void DrawPenguinShadow(Canvas& canvas, const Penguin& p);
void DrawPenguin(Canvas& canvas, const Penguin& p);
// Lying on its belly at (cx, cy), s long, facing dir (-1 left, 1 right).
void DrawSlidingPenguin(Canvas& canvas, double cx, double cy, double s, int dir, uint32_t seed);

}  // namespace forge::pictures
