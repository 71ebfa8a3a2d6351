// Sine, cosine and arc tangent computed from IEEE-754 double additions, multiplications, divisions
// and rounding alone, so that every system and C library gives the same bits. The game's state
// depends on them (the monsters' and smoke's headings); the C library's functions differ in the last
// bit between systems. Accurate to about one unit in the last place for the game's angles
// (|x| below a few turns); larger arguments are reduced less exactly, but still the same everywhere.
#pragma once

namespace platform {

double PortableSin(double x);
double PortableCos(double x);
double PortableAtan(double x);

}  // namespace platform
