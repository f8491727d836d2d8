#include "numerics/indexx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace vorkane {
namespace {

std::vector<int> indices_of(const std::vector<float>& values) {
  std::vector<int> indices(values.size());
  indexx(static_cast<int>(values.size()), values, indices);
  return indices;
}

void expect_sorted(std::vector<float> values) {
  std::vector<float> through_indices;
  for (const int index : indices_of(values)) {
    through_indices.push_back(values.at(static_cast<std::size_t>(index - 1)));
  }
  std::ranges::sort(values);
  EXPECT_EQ(through_indices, values);
}

TEST(Indexx, OrdersTiesAsItsPartitionsDo) {
  const std::vector<std::pair<std::vector<float>, std::vector<int>>> cases{
      {{}, {}},
      {{2, 2, 1}, {3, 1, 2}},
      {{4, 4, 4, 4, 4, 4, 4}, {1, 2, 3, 4, 5, 6, 7}},
      {{4, 4, 4, 4, 4, 4, 4, 4}, {6, 4, 7, 1, 5, 2, 3, 8}},
      {{5, 3, 5, 1, 3, 5, 2, 5}, {4, 7, 5, 2, 1, 6, 3, 8}},
  };
  for (const auto& [values, indices] : cases) EXPECT_EQ(indices_of(values), indices);
}

TEST(Indexx, AgreesWithASortedCopy) {
  std::mt19937 random(1);
  for (const std::size_t n : {1U, 7U, 8U, 9U, 100U, 1000U, 8191U}) {
    std::vector<float> values(n, 1);
    expect_sorted(values);
    std::iota(values.begin(), values.end(), 0.0F);
    expect_sorted(values);
    std::ranges::reverse(values);
    expect_sorted(values);
    std::ranges::generate(values, [&] { return static_cast<float>(random() % n); });
    expect_sorted(values);
  }
}

}  // namespace
}  // namespace vorkane
