#include "analysis/cutoffs.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace vorkane {
namespace {

TEST(Cutoffs, AreReadAtThePublishedPositions) {
  const std::vector<std::pair<int, std::array<float, CUTOFF_LEVELS>>> cases{
      {2, {1, 1, 1, 1, 1, 1}},
      {3, {2, 2, 2, 2, 2, 1}},
      {20, {19, 19, 19, 18, 17, 10}},
      {999, {998, 994, 989, 949, 899, 499}},
      {1000, {999, 995, 990, 949, 899, 500}},
  };
  for (const auto& [NREP, positions] : cases) {
    Study study{.NREP = NREP};
    ReplicatedIndices NCREP;
    for (int r = 1; r <= NREP; ++r) NCREP(TEST_ROW, r) = static_cast<float>(1 + r * 7 % NREP);
    find_cutoffs(NCREP, study);
    EXPECT_EQ(row_of<CUTOFF_LEVELS>(study.ITEMTAB, TEST_ROW, itemtab::first_cutoff).cells,
              positions);
  }
}

TEST(Cutoffs, ALevelIsReachedOnlyAboveItsCutoff) {
  const std::vector<std::pair<float, std::string_view>> cases{
      {4.1F, " .001"}, {4, " .005"}, {3, "  .01"}, {2, "  .05"}, {1, "   ns"}};
  for (const auto& [index, label] : cases) EXPECT_EQ(significance(index, {{4, 3, 2, 1}}), label);
}

}  // namespace
}  // namespace vorkane
