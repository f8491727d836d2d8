#include "analysis/replications.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/itemscore.h"
#include "numerics/deviates.h"
#include "tests/support/study.h"

namespace vorkane {
namespace {

using Wide = long double;

// The next replicate of an item with a = 1.2, b = -0.3, both SDs 0.5 and a correlation of 0.5.
ItemValues replicate_by_hand(int& seed) {
  const Wide z1 = normdev(seed);
  const Wide z2 = normdev(seed);
  const auto mixed = static_cast<float>(std::sqrt(0.75F) * z2 + z1 / 2);
  return {{static_cast<float>(z1 / 2 + 1.2F), static_cast<float>(Wide{mixed} / 2 - 0.3F)}};
}

TEST(Replications, AnUnusedItemDrawsTooAndANegativeVarianceCounts) {
  // Equal subjects, so that the variance of d is rounding error alone.
  Study study{.NTHETA = 7, .NREP = 50, .ISEED = -5, .DSCALE = 1.7F};
  add_item(study, 0, {1, 2, 3});
  add_item(study, 1, {0, 1}, {1.2F, -0.3F, 0.25F, 0.25F, 0.125F});
  ReplicatedIndices NCREP;
  replicate(study, NCREP);

  int seed = study.ISEED;
  int changed_by_a_clamp = 0;
  for (int replication = 1; replication <= study.NREP; ++replication) {
    for (int unused = 0; unused < 6; ++unused) normdev(seed);
    const float focal = itemscore(2, {{0, 1}}, replicate_by_hand(seed), 0, 1.7F);
    const Wide d = Wide{focal} - itemscore(2, {{0, 1}}, replicate_by_hand(seed), 0, 1.7F);
    float sum = 0;
    float squares = 0;
    for (int s = 0; s < 7; ++s) {
      sum = static_cast<float>(d + sum);
      squares = static_cast<float>(d * d + squares);
    }
    const Wide mean = sum / 7;
    const auto variance = static_cast<float>(Wide{squares} / 7 - mean * mean);
    const auto ncdif = static_cast<float>(mean * mean + variance);
    EXPECT_EQ(NCREP(2, replication), ncdif) << replication;
    if (ncdif < static_cast<float>(mean * mean)) ++changed_by_a_clamp;
  }
  EXPECT_GT(changed_by_a_clamp, 0);
}

}  // namespace
}  // namespace vorkane
