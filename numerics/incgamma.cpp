// The regularised incomplete gamma function and the logarithm of the gamma function.
//
// Every assignment is one rounding: to 64 bits inside lngamma, to 32 bits everywhere else.
// lngamma hands on only 32 bits, which costs Q about 1e-4 at a = 1500. Published probabilities
// depend on it.
#include "numerics/incgamma.h"

#include <array>
#include <cmath>
#include <limits>

#include "numerics/pause.h"
#include "numerics/precision.h"

namespace vorkane {
namespace {

constexpr int ITMAX = 15000;

// x^a e^-x / Gamma(a), the factor in front of both the series and the fraction.
long double leading_factor(float a, float x, float lnga) {
  return std::exp((a * std::log(ext(x)) - lnga) - x);
}

// 1/a + x / (a (a+1)) + x^2 / (a (a+1) (a+2)) + ...
float series(float a, float x) {
  float w = a;
  float sum = single(1 / ext(w));
  float term = sum;
  for (int n = 1; n <= ITMAX; ++n) {
    w = single(ext(w) + 1);
    term = single((ext(x) * term) / w);
    sum = single(ext(sum) + term);
    if (std::abs(term) < std::abs(ext(sum)) * TOLER) return sum;
  }
  pause_run("AX IS TOO LARGE. ITMAX IS TOO SMALL.");
  return sum;
}

// 1 / (x + (1-a) / (1 + 1 / (x + (2-a) / (1 + 2 / (x + ...))))), by forward recurrence on the
// numerators A and denominators B, both scaled by f = 1 / A1 at each iteration.
float continued_fraction(float a, float x) {
  float A0 = 1;
  float A1 = x;
  float B0 = 0;
  float B1 = 1;
  float f = 1;
  float g = 0;
  for (int n = 1; n <= ITMAX; ++n) {
    const float r = single(n);
    const float w = single(ext(r) - a);
    A0 = single((A1 + ext(A0) * w) * f);
    B0 = single((B1 + ext(B0) * w) * f);
    const float u = single(ext(r) * f);
    A1 = single(ext(x) * A0 + ext(u) * A1);
    B1 = single(ext(x) * B0 + ext(u) * B1);
    if (std::isinf(A1)) return 0;  // x is beyond 1e19, and Q has long since underflowed.
    if (A1 == 0) continue;
    const float g_prev = g;
    f = single(1 / ext(A1));
    g = single(ext(B1) * f);
    if (std::abs((ext(g) - g_prev) / g) < TOLER) return g;
  }
  pause_run("AX IS TOO LARGE. ITMAX IS TOO SMALL");
  return g;
}

}  // namespace

float incgamq(float a, float x) {
  if (x < 0 || a <= 0) pause_run();
  if (a <= 0) return std::numeric_limits<float>::quiet_NaN();

  float LNGA = 0;
  if (x < ext(a) + 1) {
    float PSERIES = 0;
    incgamser(PSERIES, a, x, LNGA);
    return single(1 - ext(PSERIES));
  }
  float QCFRAC = 0;
  incgamcf(QCFRAC, a, x, LNGA);
  return QCFRAC;
}

void incgamser(float& p, float a, float x, float& lnga) {
  lnga = lngamma(a);
  if (x < 0) pause_run();
  p = x <= 0 ? 0 : single(series(a, x) * leading_factor(a, x, lnga));
}

void incgamcf(float& q, float a, float x, float& lnga) {
  lnga = lngamma(a);
  q = single(leading_factor(a, x, lnga) * continued_fraction(a, x));
}

// The Lanczos approximation with six coefficients.
float lngamma(float x) {
  constexpr std::array coefficients{76.18009173,  -86.50532033,   24.01409822,
                                    -1.231739516, 0.120858003e-2, -0.536382e-5};
  constexpr double scale = 2.50662827465;  // Close to sqrt(2 pi), but these digits are the rule.

  auto y = static_cast<double>(ext(x) - 1);
  auto t = static_cast<double>(ext(y) + 5.5);
  t = static_cast<double>((ext(y) + 0.5) * std::log(ext(t)) - t);
  double s = 1;
  for (const double c : coefficients) {
    y = static_cast<double>(ext(y) + 1);
    s = static_cast<double>(s + ext(c) / y);
  }
  return single(t + std::log(ext(scale) * s));
}

}  // namespace vorkane
