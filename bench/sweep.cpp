// Sends every finite 32-bit exponent x through both score routines, and counts the probabilities
// that differ in any bit. It takes about ten minutes.
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/itemscore.h"

int main() {
  // With these, x is theta and the score is P.
  constexpr vorkane::ItemValues scores{{0, 1}};
  constexpr vorkane::ItemValues parameters{{1, 0}};

  std::vector<float> exponents(1U << 16);
  std::vector<float> fast(exponents.size());
  std::uint64_t compared = 0;
  std::uint64_t different = 0;
  std::uint32_t bits = 0;
  do {
    for (float& x : exponents) x = std::bit_cast<float>(bits++);
    if (!std::isfinite(exponents.front())) continue;  // Then none of this batch is.

    vorkane::itemscores(2, scores, parameters, exponents, 1, fast);
    for (std::size_t s = 0; s < exponents.size(); ++s, ++compared) {
      const float plain = vorkane::itemscore(2, scores, parameters, exponents[s], 1);
      if (std::bit_cast<std::uint32_t>(plain) == std::bit_cast<std::uint32_t>(fast[s])) continue;
      if (++different <= 20)
        std::printf("x = %a: plain %a, fast %a\n", exponents[s], plain, fast[s]);
    }
  } while (bits != 0);

  std::printf("%" PRIu64 " exponents, %" PRIu64 " with different bits\n", compared, different);
  return different == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
