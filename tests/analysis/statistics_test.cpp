// The roundings that a report's five decimals would hide.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analysis/dtf.h"
#include "analysis/linking.h"
#include "analysis/observed.h"
#include "tests/support/study.h"

namespace vorkane {
namespace {

struct Scores {
  float focal;
  float reference;
};

// From each subject's scores on each item.
Statistics statistics_of(const std::vector<std::vector<Scores>>& subjects) {
  Study study;
  const auto scores = std::make_unique<ObservedScores>();
  for (const std::vector<Scores>& items : subjects) {
    ++study.NTHETA;
    study.NITEMS = 0;
    for (const Scores& item : items) {
      add_item(study, 1);
      scores->focal(study.NTHETA, study.NITEMS) = item.focal;
      scores->reference(study.NTHETA, study.NITEMS) = item.reference;
    }
  }
  Statistics statistics = observed_pass(study, *scores);
  find_test_statistics(study, statistics);
  return statistics;
}

TEST(Statistics, LinkingRoundsAThresholdOnce) {
  Study study{.CMULT = 1 + 0x1p-12F, .CADD = -1};
  add_item(study, 0, {0, 1}, {}, {1, 1 + 0x1p-12F});
  link_reference_parameters(study, "reference.txt");
  EXPECT_EQ(study.RPAR(1, 2), 0x1p-11F + 0x1p-24F);
}

TEST(Statistics, DAddsTheUnroundedDifferences) {
  // The second difference lies just above half a step of D, but rounds to exactly half.
  const std::vector<Scores> subject{{1, 0}, {0x1p-24F, -0x1p-50F}};
  const Statistics statistics = statistics_of({subject, subject});
  EXPECT_EQ(statistics.STAT(stat::mean, 2), 0x1p-24F);
  EXPECT_EQ(statistics.MEAND, 1 + 0x1p-23F);
}

TEST(Statistics, CdifAddsRoundedProductsAndTheCovarianceExactOnes) {
  // The products d D of item 1 are 1, 1, 2^-23 + 2^-59 and 0, and its mean of d is nearly 0.
  constexpr float d = 0x1p-11F * (1 + 0x1p-12F);
  constexpr float D = 0x1p-12F * (1 - 0x1p-12F + 0x1p-24F);
  const Statistics statistics =
      statistics_of({{{1, 0}, {0, 0}}, {{0, 1}, {0, 0}}, {{d, 0}, {D, d}}, {{0, 0}, {0, D}}});
  EXPECT_EQ(statistics.STAT(stat::cdif, 1), 0.5F);
  EXPECT_EQ(statistics.STAT(stat::covariance, 1), 0.5F + 0x1p-24F);
}

TEST(Statistics, OnlyTheVarianceOfCdifMayBeNegative) {
  // The squares of both d and CDIF round downwards.
  const std::vector<Scores> subject{{1 + 0x1p-13F, 0}};
  const Statistics statistics = statistics_of({subject, subject});
  EXPECT_EQ(statistics.cdif_across_items.variance, -0x1p-24F);
  EXPECT_EQ(statistics.cdif_across_items.sd, 0);
  EXPECT_EQ(statistics.STAT(stat::variance, 1), 0);
  EXPECT_EQ(statistics.STAT(stat::variance, total::D), 0);
  EXPECT_EQ(statistics.correlation, 0);
  EXPECT_EQ(statistics.CHIVAL, 0);
  EXPECT_EQ(statistics.CHIPROB, 1);
}

}  // namespace
}  // namespace vorkane
