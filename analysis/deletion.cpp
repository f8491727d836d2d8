#include "analysis/deletion.h"

#include <optional>

#include "analysis/cutoffs.h"
#include "analysis/dtf.h"
#include "analysis/moments.h"
#include "analysis/observed.h"
#include "analysis/report/report.h"
#include "numerics/precision.h"

namespace vorkane {
namespace {

constexpr int LEVEL_05 = SIGNIFICANCE_LEVELS;
constexpr float CRITERION_LIMIT = 9900000.0F;  // An item at or above it is no candidate.

// The test's cut-offs shrink in proportion to the items in use. Run 1 takes this road too, so its
// cut-offs can differ from the printed ones in the last bit.
Cutoffs scaled_cutoffs(const Study& study, int NUSED_at_start) {
  const float XNUSED = single(items_in_use(study));
  Cutoffs DTFCUT = cutoffs_of(study, TEST_ROW);
  for (float& cutoff : DTFCUT.cells) {
    const float PCUT = average(cutoff, NUSED_at_start);
    cutoff = single(ext(PCUT) * XNUSED);
  }
  return DTFCUT;
}

void write_dif_table(Unit& report, const Study& study, const Statistics& statistics) {
  write_dif_headings(report);
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (in_use(study, i)) {
      const float ncdif = statistics.STAT(stat::ncdif, i);
      write_dif_row(report, i, statistics, significance(ncdif, cutoffs_of(study, i)));
    } else {
      write_empty_dif_row(report, i);
    }
  }
}

// The first item with the smallest criterion above 0, if there is one.
std::optional<int> choose_item_to_remove(const Study& study, Statistics& statistics) {
  auto& STAT = statistics.STAT;
  float CRITMIN = CRITERION_LIMIT;
  std::optional<int> KMIN;
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (!in_use(study, i)) continue;
    float& criterion = STAT(stat::criterion, i);
    criterion = single(-(ext(STAT(stat::cdif, i)) * 2) + STAT(stat::ncdif, i) + statistics.DTFRUN);
    if (criterion > 0 && criterion < CRITMIN) {
      CRITMIN = criterion;
      KMIN = i;
    }
  }
  return KMIN;
}

}  // namespace

void run_deletion_procedure(Study& study, Unit& report) {
  static ObservedScores scores;
  find_observed_scores(study, scores);

  const int NUSED_at_start = items_in_use(study);
  int LASTREM = 0;
  for (int RUN = 1; items_in_use(study) > 0; ++RUN) {
    Statistics statistics = observed_pass(study, scores);
    find_test_statistics(study, statistics);
    const Cutoffs DTFCUT = scaled_cutoffs(study, NUSED_at_start);
    const std::string_view SIGLAB = significance(statistics.DTFRUN, DTFCUT);

    if (RUN == 1) {
      write_dif_table(report, study, statistics);
      write_true_score_block(report, statistics);
      write_deletion_headings(report);
    }
    write_deletion_row(report, RUN, LASTREM, statistics, SIGLAB);

    // Without a candidate, a further run could only repeat this one.
    const std::optional<int> KMIN = choose_item_to_remove(study, statistics);
    if (!KMIN) return;
    LASTREM = *KMIN;
    study.ITEMDEF(itemdef::flag, LASTREM) = 0;
    if (statistics.DTFRUN <= DTFCUT(LEVEL_05)) return;
  }
}

}  // namespace vorkane
