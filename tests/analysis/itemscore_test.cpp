#include "analysis/itemscore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorkane {
namespace {

// P for the exponent x.
float probability(float x) { return itemscore(2, {{0, 1}}, {{1, 0}}, x, 1); }

TEST(Itemscore, FollowsTheGradedModel) {
  const auto logistic = [](double x) { return 1 / (1 + std::exp(-x)); };
  EXPECT_NEAR(itemscore(3, {{1, 4, 2}}, {{-1.5F, 0.5F, -1}}, 0.25F, 2),
              1 + 3 * logistic(0.75) - 2 * logistic(-3.75), 1e-6);
  EXPECT_EQ(itemscore(3, {{0, 1, 2}}, {{1.3F, 0.7F, 0.7F}}, 0.7F, 1.7F), 1);
  EXPECT_EQ(itemscore(1, {{4}}, {{2}}, 1, 1), 4);
}

TEST(Itemscore, FormsTheProbabilityFromTheRoundedExponential) {
  // E rounds down to 1 - 2^-24. From the unrounded exponential, P would round to 0.5.
  EXPECT_EQ(probability(-0.75F * 0x1p-24F), 0.5F - 0x1p-25F);
}

TEST(Itemscore, SaturatesAtBothEnds) {
  for (const float x : {18.0F, 88.72283F, 88.72284F, 3e38F}) EXPECT_EQ(probability(x), 1) << x;
  EXPECT_EQ(probability(-103), 0x1p-149F);
  for (const float x : {-104.0F, -3e38F}) EXPECT_EQ(probability(x), 0) << x;
  EXPECT_EQ(itemscore(3, {{0, 1, 3}}, {{3e38F, -3e38F, 3e38F}}, 0, 3e38F), 1);
}

}  // namespace
}  // namespace vorkane
