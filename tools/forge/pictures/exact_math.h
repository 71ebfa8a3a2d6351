// Exponential, logarithm, power and the angles, built from IEEE-754 additions, multiplications and
// exact scalings alone, so a painting comes out the same bits whatever the C library.
#pragma once

namespace forge::pictures {

double Exp(double x);
double Log(double x);               // x > 0
double Pow(double base, double e);  // base > 0
double Sin(double x);
double Cos(double x);
double Atan2(double y, double x);

}  // namespace forge::pictures
