// itemscore for many subjects at once, in double arithmetic that the compiler vectorises, and with
// the same bits.
//
// itemscore rounds four extended values to 32 bits for each threshold: x, E, P and S. A double that
// approximates such a value rounds to the same real unless a midpoint between two reals lies within
// its error. The loops mark each subject for whom that is possible, and itemscore scores those
// again. As long as no step is in doubt, the next starts from the very reals that itemscore has, so
// errors do not accumulate.
//
// Errors are relative, in units of u = 2^-53, which is never more than a double's last place. They
// hold with and without fused multiply-adds. The extended values are within u / 100 of the truth.
//
// x  a D is exact, having 48 bits; the difference and the product round: 2u. Below the normal range
//    of reals x is rounded too finely here, but E is 1 either way.
// E  With |x| <= 87, which is tested, E and P are normal reals. Reducing x to r errs by 27u for the
//    constant ln 2 and by 64u for its product. The series' remainder is below 85u, and evaluating
//    it adds less than 15u: under 200u in all.
// P  The sum and the quotient round: 2u.
//    For all three, a double within MARGIN = 512 last places of a midpoint is in doubt.
// S  Exact ties are common here, so nearness to a midpoint is no use as a guard. The product has at
//    most 4 + 24 bits and is exact. If the sum is exact as well, it is the extended sum, tie or
//    not. Otherwise one term has a bit below the sum's last place:
//    - The product. Then it is less than a quarter of the spacing of reals at the sum, and both the
//      double and the extended sum round back to S.
//    - S, which is then far smaller than the product. The double sum may have lost it and landed on
//      a midpoint that the extended sum avoids. Here sum - product is exact, and so differs from S:
//      that is the guard.
//
// bench/sweep.cpp confirms the steps E and P for every 32-bit x.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "analysis/itemscore.h"

// The build names the instruction sets to compile for; the processor picks one at start-up.
#ifdef VORKANE_CLONES
#define VECTORISED __attribute__((target_clones(VORKANE_CLONES, "default")))
#else
#define VECTORISED
#endif

namespace vorkane {
namespace {

constexpr double EXPONENT_LIMIT = 87;
constexpr std::int64_t MARGIN = 512;
constexpr std::size_t BLOCK = 256;  // Subjects at a time; their working values stay in the cache.

// Negative once a subject is in doubt. Marks are merged with |, which needs no branch.
using Doubt = std::int64_t;

Doubt doubt_unless(bool safe) { return safe ? 0 : -1; }

// Rounds to the 24 bits of a real, or marks the doubt.
double rounded(double value, Doubt& doubt) {
  constexpr std::uint64_t spacing = std::uint64_t{1} << (53 - 24);
  const std::uint64_t raised = std::bit_cast<std::uint64_t>(value) + spacing / 2 + MARGIN;
  doubt |= static_cast<Doubt>(raised % spacing) - 2 * MARGIN;
  return std::bit_cast<double>(raised & ~(spacing - 1));
}

// e^x = 2^n e^r, with n the whole number nearest to x / ln 2, and e^r by its Taylor series.
double exponential(double x) {
  constexpr double shift = 0x1.8p52;  // Adding it rounds to a whole number, left in the low bits.
  const double shifted = x * std::numbers::log2e + shift;
  const double r = x - (shifted - shift) * std::numbers::ln2;

  double series = 1.0 / 39916800;  // 1 / 11!
  for (const double factorial : {3628800, 362880, 40320, 5040, 720, 120, 24, 6, 2, 1, 1}) {
    series = series * r + 1 / factorial;
  }
  const std::uint64_t n_as_exponent = std::bit_cast<std::uint64_t>(shifted) << 52;
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(series) + n_as_exponent);
}

VECTORISED void score_block(int m, const ItemValues& c, const ItemValues& p,
                            std::span<const float> thetas, float DSCALE, std::span<float> scores) {
  const std::size_t count = thetas.size();
  const double aD = double{p(SLOPE)} * DSCALE;
  std::array<double, BLOCK> exponentials;
  std::array<Doubt, BLOCK> doubts{};
  // This must stay an index loop. Clang from 15 on omits the constructor of the span's iterator
  // when a function with target_clones uses it, as std::ranges::fill would, and the link fails.
  for (std::size_t s = 0; s < count; ++s) scores[s] = c(1);

  // Two short loops keep more of the processor busy than one long one.
  for (int k = 2; k <= m; ++k) {
    const double threshold = p(k);
    for (std::size_t s = 0; s < count; ++s) {
      const double x = (thetas[s] - threshold) * aD;
      doubts[s] |= doubt_unless(std::abs(x) <= EXPONENT_LIMIT);
      exponentials[s] = exponential(rounded(x, doubts[s]));
    }
    const double step = c(k) - c(k - 1);
    for (std::size_t s = 0; s < count; ++s) {
      const double E = rounded(exponentials[s], doubts[s]);
      const double product = step * rounded(E / (E + 1), doubts[s]);
      const double sum = product + scores[s];
      doubts[s] |= doubt_unless(sum - product == scores[s]);
      scores[s] = static_cast<float>(sum);
    }
  }

  Doubt any = 0;
  for (const Doubt doubt : doubts) any |= doubt;
  if (any >= 0) return;
  for (std::size_t s = 0; s < count; ++s) {
    if (doubts[s] < 0) scores[s] = itemscore(m, c, p, thetas[s], DSCALE);
  }
}

}  // namespace

void itemscores(int m, const ItemValues& c, const ItemValues& p, std::span<const float> thetas,
                float DSCALE, std::span<float> scores) {
  for (std::size_t start = 0; start < thetas.size(); start += BLOCK) {
    const std::size_t count = std::min(BLOCK, thetas.size() - start);
    score_block(m, c, p, thetas.subspan(start, count), DSCALE, scores.subspan(start, count));
  }
}

}  // namespace vorkane
