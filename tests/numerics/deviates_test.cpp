#include "numerics/deviates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace vorkane {
namespace {

TEST(Deviates, EachSeedHasItsUniformStream) {
  const std::vector<std::pair<int, std::vector<float>>> streams{
      {0, {0.41599935F, 0.09196489F, 0.75641048F, 0.52970022F, 0.93043649F}},
      {-1, {0.41599935F, 0.09196489F}},
      {-2, {0.34229878F, 0.40238118F, 0.30783793F}},
      {-7, {0.12283650F, 0.42846999F, 0.64375424F}},
  };
  for (auto [seed, values] : streams) {
    for (const float value : values) EXPECT_NEAR(unidev(seed), value, 1e-8);
  }
}

TEST(Deviates, APositiveSeedStartsTheStreamOfOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // A new process, which has not drawn yet.
  int seed = 12345;
  EXPECT_EXIT(std::exit(unidev(seed) == 0.41599935F && seed == 530511967 ? 0 : 1),
              testing::ExitedWithCode(0), "");
}

TEST(Deviates, UniformDeviatesStopTwoStepsShortOfOne) {
  int seed = -1;
  float largest = 0;
  for (int draw = 0; draw < 20'000'000; ++draw) largest = std::max(largest, unidev(seed));
  EXPECT_EQ(largest, 1 - 0x1p-23F);
}

TEST(Deviates, NormalDeviatesComeInPairs) {
  int seed = 0;
  EXPECT_NEAR(normdev(seed), -0.836854, 1e-6);
  const int state = seed;
  EXPECT_NEAR(normdev(seed), -0.172280, 1e-6);
  EXPECT_EQ(seed, state);
  EXPECT_NEAR(normdev(seed), 0.187118, 1e-6);
  EXPECT_NEAR(normdev(seed), 1.615440, 1e-6);
}

}  // namespace
}  // namespace vorkane
