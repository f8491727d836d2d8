#include "analysis/deletion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/records.h"
#include "tests/support/study.h"

namespace vorkane {
namespace {

struct Item {
  int flag;
  float d;  // For every subject.
};

// Of each row of the deletion table the item removed and DTF, when every level has this cut-off.
std::string deletion_rows(const std::vector<Item>& items, float cutoff) {
  Study study{.NTHETA = 2, .DSCALE = 200};  // So steep that every P is 0 or 1.
  for (const Item& item : items) add_item(study, item.flag, {0, item.d}, {1, -1}, {1, 1});
  for (int level = 0; level < SIGNIFICANCE_LEVELS; ++level) {
    study.ITEMTAB(TEST_ROW, itemtab::first_cutoff + level) = cutoff;
  }
  const std::string report = output_of([&](Unit& unit) { run_deletion_procedure(study, unit); });

  std::istringstream table(report.substr(report.rfind("--\r\n") + 2));
  std::ostringstream rows;
  std::string removed;
  std::string unused;
  for (float dtf = 0; table >> unused >> removed >> dtf && std::getline(table, unused);) {
    rows << removed << ':' << dtf << ' ';
  }
  return rows.str();
}

TEST(Deletion, RemovesItemsWhileDtfIsAboveItsScaledCutoff) {
  const std::vector<Item> items{{1, 1}, {1, 3}, {0, 9}, {1, 3}, {1, 1}};
  EXPECT_EQ(deletion_rows(items, 64), "None:64 ");
  EXPECT_EQ(deletion_rows(items, 34), "None:64 2:25 ");
  EXPECT_EQ(deletion_rows(items, 33), "None:64 2:25 4:4 ");
}

TEST(Deletion, AFlagCountsWithItsValue) {
  EXPECT_EQ(deletion_rows({{2, 3}, {1, 1}, {1, 1}}, 8), "None:25 1:4 ");
  EXPECT_EQ(deletion_rows({{2, 3}, {1, 1}, {1, 1}}, 7), "None:25 1:4 2:1 ");
}

TEST(Deletion, NeverRemovesAnItemWithACriterionOfZeroAndEndsWithoutACandidate) {
  EXPECT_EQ(deletion_rows({{1, 2}, {1, 0}}, 0), "None:4 2:4 ");
}

}  // namespace
}  // namespace vorkane
