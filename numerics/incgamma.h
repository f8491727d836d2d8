#pragma once

namespace vorkane {

// The relative change at which a series or a continued fraction has converged.
inline constexpr float TOLER = 3e-7F;

// Q(a, x), the regularised upper incomplete gamma function, for a > 0 and x >= 0. A chi-square
// variable with v degrees of freedom exceeds c with probability Q(v/2, c/2).
// Outside the domain it pauses; the result is then NaN for a <= 0, and 1 for x < 0.
float incgamq(float a, float x);

// p = 1 - Q(a, x) by the power series, for x < a + 1; lnga = ln Gamma(a).
void incgamser(float& p, float a, float x, float& lnga);

// q = Q(a, x) by the continued fraction, for x >= a + 1; lnga = ln Gamma(a).
void incgamcf(float& q, float a, float x, float& lnga);

// ln Gamma(x) for x > 0.
float lngamma(float x);

}  // namespace vorkane
