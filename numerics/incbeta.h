#pragma once

namespace vorkane {

// p = the probability that Student's t with n - 1 degrees of freedom exceeds |t| in absolute
// value. NaN for n <= 1.
void tpvalue(int n, float t, float& p);

// I_x(a, b), the regularised incomplete beta function, for a > 0, b > 0 and 0 <= x <= 1.
// For any other x it pauses, and the result is NaN.
float betai(float a, float b, float x);

// The continued fraction of I_x(a, b), for x up to (a + 1) / (a + b + 2).
float betacf(float a, float b, float x);

}  // namespace vorkane
