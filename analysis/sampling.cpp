/*
 * Unpacks an item's record into means, covariances and a factor U of the correlations, from which
 * parameter sets can then be drawn repeatedly without factoring again.
 */
#include "analysis/sampling.h"

#include <cmath>

#include "analysis/moments.h"
#include "numerics/precision.h"

namespace vorkane {

Sampling sampling_distribution(const Study& study, int item) {
  const int NPAR = categories(study, item);
  Sampling sampling;
  auto& [PMEAN, COV, CORR] = sampling;

  // LCOL follows the record's order: for NPAR = 3, means in 1 to 3, variances in 4 to 6,
  // covariances in 7 to 9.
  int LCOL = 1;
  for (int j = 1; j <= NPAR; ++j) PMEAN(j) = study.ITEMTAB(item, LCOL++);
  for (int j = 1; j <= NPAR; ++j) COV(j, j) = study.ITEMTAB(item, LCOL++);
  for (int j = 1; j <= NPAR; ++j) {
    for (int k = j + 1; k <= NPAR; ++k) COV(j, k) = study.ITEMTAB(item, LCOL++);
  }

  Matrix CORR2;
  for (int j = 1; j <= NPAR; ++j) {
    for (int k = j; k <= NPAR; ++k) {
      const float t = single(std::sqrt(ext(COV(j, j)) * COV(k, k)));
      CORR2(j, k) = single(ext(COV(j, k)) / t);
    }
  }
  cholup(CORR2, NPAR, CORR);
  return sampling;
}

ItemValues replicated_parameters(const Sampling& sampling, int m, const ItemValues& deviates) {
  const auto& [PMEAN, COV, CORR] = sampling;
  ItemValues ZREP;
  for (int j = 1; j <= m; ++j) {
    float YTMP = 0;  // Element j of U' times the deviates.
    // With U(1,2) = 0.5 and deviates 1 and 0, YTMP is 0.5; variance 0.04 and mean 1 then give 1.1.
    for (int k = 1; k <= j; ++k) add(YTMP, ext(CORR(k, j)) * deviates(k));
    ZREP(j) = single(YTMP * std::sqrt(ext(COV(j, j))) + PMEAN(j));
  }
  return ZREP;
}

}  // namespace vorkane
