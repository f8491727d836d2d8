/*
 * Simulates the indices under equal parameters, one column of NCREP for each replication. The
 * sampling distribution of each item in use is worked out once; each replication then draws
 * deviates, turns them into focal and reference parameters, scores the subjects with both and
 * reduces the differences to an index. The differences also add up per subject over the items, and
 * these sums give the index of the whole test.
 */
#include "analysis/replications.h"

#include "analysis/itemscore.h"
#include "analysis/moments.h"
#include "analysis/records/write.h"
#include "analysis/sampling.h"
#include "numerics/deviates.h"
#include "numerics/precision.h"

namespace vorkane {
namespace {

constexpr int PROGRESS_INTERVAL = 100;

using PerSubject = Table<float, MAX_SUBJECTS>;

ItemValues draw_deviates(int m, int& ISEED) {
  ItemValues deviates;
  for (int j = 1; j <= m; ++j) deviates(j) = normdev(ISEED);
  return deviates;
}

// A variance that rounding has left below 0 enters the index as it is.
float replicated_index(const Sums& differences, int NTHETA) {
  return mean_square(unclamped_moments(differences, NTHETA));
}

// Also adds each subject's difference of scores to DTFSUM.
float replicated_ncdif(const Study& study, int item, const ItemValues& focal,
                       const ItemValues& reference, PerSubject& DTFSUM) {
  // These two tables are shared by all calls, so calls must not overlap. Nothing is carried over:
  // the first NTHETA scores are filled anew each time.
  static PerSubject focal_scores;
  static PerSubject reference_scores;
  score_subjects(study, item, focal, first(study.NTHETA, focal_scores));
  score_subjects(study, item, reference, first(study.NTHETA, reference_scores));

  Sums differences;
  for (int s = 1; s <= study.NTHETA; ++s) {
    const long double d = ext(focal_scores(s)) - reference_scores(s);
    // The sign is kept, so items can cancel each other in DTFSUM: differences of 0.3 and -0.2 for
    // one subject leave about 0.1 for the test.
    add(differences, d);
    add(DTFSUM(s), d);
  }
  return replicated_index(differences, study.NTHETA);
}

float replicated_dtf(const PerSubject& DTFSUM, int NTHETA) {
  Sums differences;
  for (const float D : first(NTHETA, DTFSUM)) add(differences, D);
  return replicated_index(differences, NTHETA);
}

}  // namespace

void replicate(const Study& study, ReplicatedIndices& NCREP) {
  static Table<Sampling, MAX_ITEMS> sampling;
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (in_use(study, i)) sampling(i) = sampling_distribution(study, i);
  }

  // A copy, because the draws go on changing it. The study keeps its seed, and a second call
  // starts from the same one.
  int ISEED = study.ISEED;
  for (int IREP = 1; IREP <= study.NREP; ++IREP) {
    if (IREP % PROGRESS_INTERVAL == 0) write_record(console_unit(), "(' REPLICATION ',I5)", {IREP});

    // Belongs to one replication; the sums rely on a new table starting from zeros.
    PerSubject DTFSUM;
    for (int i = 1; i <= study.NITEMS; ++i) {
      // An item that is not in use draws all the same, so that no flag moves another item's draws.
      const int NPAR = categories(study, i);
      // Two statements fix the order, focal before reference. An item with 3 categories takes 6
      // deviates in each replication.
      const ItemValues focal_deviates = draw_deviates(NPAR, ISEED);
      const ItemValues reference_deviates = draw_deviates(NPAR, ISEED);
      if (!in_use(study, i)) continue;

      const ItemValues focal = replicated_parameters(sampling(i), NPAR, focal_deviates);
      const ItemValues reference = replicated_parameters(sampling(i), NPAR, reference_deviates);
      NCREP(i, IREP) = replicated_ncdif(study, i, focal, reference, DTFSUM);
    }
    // Must follow the loop over the items, which completes the sums.
    NCREP(TEST_ROW, IREP) = replicated_dtf(DTFSUM, study.NTHETA);
  }
}

}  // namespace vorkane
