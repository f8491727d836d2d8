// The regularised incomplete beta function and the two-sided probability of Student's t.
//
// Every assignment is one rounding to 32 bits, and each lngamma enters as its 32-bit value.
#include "numerics/incbeta.h"

#include <cmath>
#include <limits>

#include "numerics/incgamma.h"
#include "numerics/pause.h"
#include "numerics/precision.h"

namespace vorkane {
namespace {

constexpr int MAXIT = 150;
constexpr float TINY = 1e-30F;
constexpr float UNDEFINED = std::numeric_limits<float>::quiet_NaN();

// Keeps a divisor away from zero.
float floored(float value) { return std::abs(value) < TINY ? TINY : value; }

// Takes the coefficient e into the quantities C and D of the modified Lentz method.
void lentz_step(float e, float& C, float& D) {
  D = floored(single(1 + ext(e) * D));
  C = floored(single(1 + ext(e) / C));
  D = single(1 / ext(D));
}

// x^a (1-x)^b / B(a, b)
float leading_factor(float a, float b, float x) {
  if (x == 0 || x == 1) return 0;
  const float s = single(ext(a) + b);
  return single(std::exp((((ext(lngamma(s)) - lngamma(a)) - lngamma(b)) + a * std::log(ext(x))) +
                         b * std::log(1 - ext(x))));
}

}  // namespace

void tpvalue(int n, float t, float& p) {
  if (n <= 1) {
    p = UNDEFINED;
    return;
  }
  const float v = single(n - 1);
  const float a = single(ext(v) * 0.5);
  const float x = single(v / (ext(t) * t + v));
  p = betai(a, 0.5F, x);
}

float betai(float a, float b, float x) {
  if (x < 0 || x > 1) {
    pause_run("bad argument x in betai");
    return UNDEFINED;
  }
  const float z = leading_factor(a, b, x);
  if (x < (ext(a) + 1) / ((ext(b) + a) + 2)) return single((ext(betacf(a, b, x)) * z) / a);

  // I_x(a, b) = 1 - I_y(b, a), whose fraction converges faster on this side.
  const float y = single(1 - ext(x));
  return single(1 - (ext(betacf(b, a, y)) * z) / b);
}

float betacf(float a, float b, float x) {
  const float sab = single(ext(a) + b);
  const float sap = single(ext(a) + 1);
  const float sam = single(ext(a) - 1);
  float C = 1;
  float D = floored(single(1 - (ext(x) * sab) / sap));
  D = single(1 / ext(D));
  float H = D;
  for (int m = 1; m <= MAXIT; ++m) {
    const int k = 2 * m;
    const float even = single((ext(b) - m) * x * m / ((ext(a) + k) * (ext(sam) + k)));
    lentz_step(even, C, D);
    H = single((ext(H) * D) * C);

    const float odd =
        single(-((ext(sab) + m) * (ext(a) + m) * x) / ((ext(sap) + k) * (ext(a) + k)));
    lentz_step(odd, C, D);
    const float delta = single(ext(D) * C);
    H = single(ext(H) * delta);
    if (std::abs(ext(delta) - 1) < TOLER) return H;
  }
  pause_run("a or b too big, or MAXIT too small in betacf");
  return H;
}

}  // namespace vorkane
