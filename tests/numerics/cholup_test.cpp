#include "numerics/cholup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vorkane {
namespace {

constexpr float OUTSIDE = 77;

Matrix matrix(std::vector<std::vector<float>> rows) {
  Matrix result;
  result.cells.fill(OUTSIDE);
  int i = 0;
  for (std::vector<float>& row : rows) set_row(result, ++i, std::span(row));
  return result;
}

Matrix factor(const std::vector<std::vector<float>>& rows) {
  Matrix U = matrix({});
  cholup(matrix(rows), static_cast<int>(rows.size()), U);
  return U;
}

TEST(Cholup, ReadsOnlyTheUpperTriangleAndWritesOnlyItsBlock) {
  EXPECT_EQ(factor({{4, 2, -2}, {99, 10, 2}, {99, 99, 6}}).cells,
            matrix({{2, 1, -1}, {0, 3, 1}, {0, 0, 2}}).cells);
  EXPECT_EQ(factor({}).cells, matrix({}).cells);
}

TEST(Cholup, RoundsTheInnerProductBeforeSubtractingIt) {
  // The square of this correlation is 1 - 2^-12 + 2^-26, and its last term is rounded away.
  constexpr float r = 1 - 0x1p-13F;
  EXPECT_EQ(factor({{1, r}, {r, 1}})(2, 2), 0x1p-6F);
}

TEST(Cholup, ShowsInTheFactorWhetherTheMatrixWasInItsDomain) {
  EXPECT_EQ(factor({{1, 1}, {1, 1}}).cells, matrix({{1, 1}, {0, 0}}).cells);
  EXPECT_TRUE(std::isnan(factor({{1, 2}, {2, 1}})(2, 2)));
  EXPECT_FALSE(std::isfinite(factor({{1, 1, 0}, {1, 1, 0}, {0, 0, 1}})(2, 3)));
}

}  // namespace
}  // namespace vorkane
