// The fast score routine against the definition, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "analysis/itemscore.h"

namespace vorkane {
namespace {

testing::AssertionResult same_bits(int m, const ItemValues& c, const ItemValues& p,
                                   const std::vector<float>& thetas, float DSCALE) {
  std::vector<float> fast(thetas.size(), -77);
  itemscores(m, c, p, thetas, DSCALE, fast);
  for (std::size_t s = 0; s < thetas.size(); ++s) {
    const float plain = itemscore(m, c, p, thetas[s], DSCALE);
    if (std::bit_cast<std::uint32_t>(plain) == std::bit_cast<std::uint32_t>(fast[s])) continue;
    return testing::AssertionFailure()
           << "theta " << thetas[s] << ", parameters " << testing::PrintToString(p.cells) << ", D "
           << DSCALE << ": plain " << plain << ", fast " << fast[s];
  }
  return testing::AssertionSuccess();
}

std::vector<float> spread(float from, float to) {
  std::mt19937 random(1);
  std::vector<float> values(5000);
  for (float& value : values) value = std::uniform_real_distribution(from, to)(random);
  return values;
}

// Items with any number of categories and subjects, scores in any order, and reals from `draw`.
template <typename Draw>
void compare_random_items(int count, Draw draw) {
  std::mt19937 random(2);
  for (int item = 0; item < count; ++item) {
    ItemValues c;
    ItemValues p;
    std::vector<float> thetas(random() % 700);
    for (float& score : c.cells) score = static_cast<float>(random() % 10);
    for (float& parameter : p.cells) parameter = draw(random);
    for (float& theta : thetas) theta = draw(random);
    ASSERT_TRUE(same_bits(item % 10, c, p, thetas, draw(random)));
  }
}

TEST(Itemscores, AgreeOnRandomItems) {
  compare_random_items(4000, std::normal_distribution(0.5F, 2.0F));
}

TEST(Itemscores, AgreeOnHugeAndSubnormalParameters) {
  compare_random_items(1000, [](std::mt19937& random) {
    return std::ldexp(std::uniform_real_distribution(-1.0F, 1.0F)(random),
                      std::uniform_int_distribution(-150, 127)(random));
  });
}

TEST(Itemscores, AgreeAtBothEndsOfTheRangeAndWithoutScaling) {
  EXPECT_TRUE(same_bits(2, {{0, 9}}, {{1, 0}}, spread(-110, -80), 1));
  EXPECT_TRUE(same_bits(3, {{0, 9, 0}}, {{1, 0, 1e-5F}}, spread(-90, -80), 1));
  EXPECT_TRUE(same_bits(2, {{0, 9}}, {{1, 0}}, spread(80, 800), 1));
  EXPECT_TRUE(same_bits(3, {{1, 2, 7}}, {{1.3F, -1, 1}}, spread(-3, 3), 0));
}

TEST(Itemscores, AgreeWhereAValueLandsOnAMidpoint) {
  // x: a difference of two reals is often an exact tie.
  EXPECT_TRUE(same_bits(2, {{0, 1}}, {{1, 5.3F}}, spread(-3, 3), 1));
  // E: found by a search through all exponents.
  EXPECT_TRUE(
      same_bits(2, {{0, 1}}, {{1, 0}}, {0x1.953b96p-3F, -0x1.e783dp-2F, -0x1.ecb038p+3F}, 1));
  // P: E is 1 + 2^-23.
  EXPECT_TRUE(same_bits(2, {{0, 1}}, {{1, 0}}, {0x1p-23F}, 1));
}

TEST(Itemscores, AgreeWhereATinySumBreaksATie) {
  // The first P is about 2^-58: a double drops it beside the second product, a long double does
  // not.
  for (const float step : {3.0F, 5.0F, 7.0F}) {
    EXPECT_TRUE(same_bits(3, {{0, 1, 1 + step}}, {{1.1F, 36, 0}}, spread(-1, 1), 1)) << step;
  }
}

}  // namespace
}  // namespace vorkane
