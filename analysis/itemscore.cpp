#include "analysis/itemscore.h"

#include <cmath>

#include "numerics/precision.h"

namespace vorkane {
namespace {

// Above this, e^x is beyond the 32-bit range. P has been exactly 1 since x = 17.4.
constexpr float LARGEST_EXPONENT = 88.72283172607422F;

float logistic(float x) {
  if (x > LARGEST_EXPONENT) return 1;
  const float E = single(std::exp(ext(x)));
  return single(E / (ext(E) + 1));
}

}  // namespace

float itemscore(int m, const ItemValues& c, const ItemValues& p, float theta, float DSCALE) {
  float S = c(1);
  for (int k = 2; k <= m; ++k) {
    const float x = single(((ext(theta) - p(k)) * p(SLOPE)) * DSCALE);
    const float P = logistic(x);  // The probability of category k or above.
    S = single((ext(c(k)) - c(k - 1)) * P + S);
  }
  return S;
}

}  // namespace vorkane
