// Uniform deviates from the minimal-standard congruential generator behind a Bays-Durham shuffle,
// and normal deviates from them by the polar method.
//
// The whole program shares one stream. Every assignment of a real is one rounding to 32 bits.
#include "numerics/deviates.h"

#include <algorithm>
#include <cmath>

#include "numerics/precision.h"
#include "numerics/table.h"

namespace vorkane {
namespace {

constexpr int MULTIPLIER = 16807;
constexpr int MODULUS = 2147483647;
constexpr int TABLE_SIZE = 32;
constexpr int WARM_UP_STEPS = 8;
constexpr int SHUFFLE_DIVISOR = 1 << 26;
constexpr float OUTPUT_SCALE = 0x1p-31F;
constexpr float OUTPUT_CAP = 1 - 0x1p-23F;

Table<int, TABLE_SIZE> UTABLE;  // Generator values that wait to be drawn.
int ULAST = 0;                  // The value drawn last; 0 until a stream is started.
bool NDFLAG = false;            // Whether NDCACHE holds a deviate that is still to be returned.
float NDCACHE = 0;

// s = s * MULTIPLIER mod MODULUS, by Schrage's method, which stays within 32 bits.
void advance(int& s) {
  constexpr int quotient = MODULUS / MULTIPLIER;
  constexpr int remainder = MODULUS % MULTIPLIER;
  const int k = s / quotient;
  s = MULTIPLIER * (s - k * quotient) - remainder * k;
  if (s < 0) s += MODULUS;
}

void start_stream(int& seed) {
  seed = std::max(-seed, 1);
  for (int j = TABLE_SIZE + WARM_UP_STEPS; j >= 1; --j) {
    advance(seed);
    if (j <= TABLE_SIZE) UTABLE(j) = seed;
  }
  ULAST = UTABLE(1);
}

}  // namespace

float unidev(int& seed) {
  if (seed <= 0 || ULAST == 0) start_stream(seed);
  advance(seed);
  const int j = 1 + ULAST / SHUFFLE_DIVISOR;
  ULAST = UTABLE(j);
  UTABLE(j) = seed;
  return single(std::min(ext(ULAST) * OUTPUT_SCALE, ext(OUTPUT_CAP)));
}

float normdev(int& seed) {
  if (NDFLAG) {
    NDFLAG = false;
    return NDCACHE;
  }
  for (;;) {
    const float x1 = single(2 * ext(unidev(seed)) - 1);
    const float x2 = single(2 * ext(unidev(seed)) - 1);
    const float r = single(ext(x1) * x1 + ext(x2) * x2);
    if (r >= 1 || r == 0) continue;

    const float fac = single(std::sqrt(-(std::log(ext(r)) * 2) / r));
    NDCACHE = single(ext(x1) * fac);
    NDFLAG = true;
    return single(ext(x2) * fac);
  }
}

}  // namespace vorkane
