#include "analysis/cutoffs.h"

#include "analysis/moments.h"
#include "numerics/indexx.h"
#include "numerics/precision.h"

namespace vorkane {
namespace {

// 0.95F and 0.90F lie just below their decimals, so 1000 replications give the positions 949 and
// 899, not 950 and 900. Published cut-offs depend on it.
constexpr Table<float, CUTOFF_LEVELS> QUANTILES{{0.999F, 0.995F, 0.99F, 0.95F, 0.90F, 0.5F}};

constexpr Table<std::string_view, SIGNIFICANCE_LEVELS> LABELS{{" .001", " .005", "  .01", "  .05"}};

void summarise_row(const ReplicatedIndices& NCREP, int row, Study& study) {
  const int NREP = study.NREP;
  const auto SORTV = row_of<MAX_REPLICATIONS>(NCREP, row);
  Table<int, MAX_REPLICATIONS> SORTIX;
  indexx(NREP, SORTV.cells, SORTIX.cells);
  for (int level = 1; level <= CUTOFF_LEVELS; ++level) {
    const auto K = static_cast<int>(ext(NREP) * QUANTILES(level));
    study.ITEMTAB(row, itemtab::first_cutoff + level - 1) = SORTV(SORTIX(K));
  }

  Sums sums;
  for (const float index : first(NREP, SORTV)) add(sums, index);
  const Moments moments = clamped_moments(sums, NREP);
  study.ITEMTAB(row, itemtab::mean) = moments.mean;
  study.ITEMTAB(row, itemtab::sd) = moments.sd;
}

}  // namespace

void find_cutoffs(const ReplicatedIndices& NCREP, Study& study) {
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (in_use(study, i)) summarise_row(NCREP, i, study);
  }
  summarise_row(NCREP, TEST_ROW, study);
}

Cutoffs cutoffs_of(const Study& study, int row) {
  return row_of<SIGNIFICANCE_LEVELS>(study.ITEMTAB, row, itemtab::first_cutoff);
}

std::string_view significance(float index, const Cutoffs& cutoffs) {
  for (int level = 1; level <= SIGNIFICANCE_LEVELS; ++level) {
    if (cutoffs(level) < index) return LABELS(level);
  }
  return "   ns";
}

}  // namespace vorkane
