/*
 * Scores the focal subjects on each item in use under both parameter sets, then gathers the
 * differences into statistics. find_observed_scores must have filled the score tables before
 * observed_pass reads them. That pass adds one subject at a time to running sums in STAT and
 * ASTAT, the latter for absolute differences, and then turns the item columns into moments.
 */
#include "analysis/observed.h"

#include <cmath>

#include "analysis/itemscore.h"
#include "analysis/moments.h"
#include "numerics/precision.h"

namespace vorkane {
namespace {

// One subject's values, by the columns of STAT.
using SubjectValues = Table<float, total::TR>;

SubjectValues subject_values(const Study& study, const ObservedScores& scores, int s) {
  SubjectValues DIFF;
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (!in_use(study, i)) continue;
    const long double d = ext(scores.focal(s, i)) - scores.reference(s, i);
    DIFF(i) = single(d);
    add(DIFF(total::TF), scores.focal(s, i));
    add(DIFF(total::TR), scores.reference(s, i));
    add(DIFF(total::D), d);  // Unrounded: D is neither the sum of the DIFF(i) nor TF - TR.
  }
  // Squares the rounded D, the same value that the item products use.
  DIFF(total::D_squared) = single(ext(DIFF(total::D)) * DIFF(total::D));
  return DIFF;
}

void add_subject(const Study& study, const SubjectValues& DIFF, Statistics& statistics) {
  auto& STAT = statistics.STAT;
  auto& ASTAT = statistics.ASTAT;
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (!in_use(study, i)) continue;
    add_to_column(STAT, i, DIFF(i));
    add_to_column(ASTAT, i, std::abs(DIFF(i)));

    // Two sums of the same products, which can differ in their last places.
    const long double product = ext(DIFF(i)) * DIFF(total::D);
    add(STAT(stat::covariance, i), product);
    add(STAT(stat::cdif, i), single(product));
  }
  for (const int column : {total::TF, total::TR, total::D, total::D_squared}) {
    add_to_column(STAT, column, DIFF(column));
  }
  // The cross products of TF and TR share the column of TF.
  add(STAT(stat::covariance, total::TF), ext(DIFF(total::TF)) * DIFF(total::TR));
  add_to_column(ASTAT, total::D, std::abs(DIFF(total::D)));
}

// finish_column overwrites the sum of squares, so ncdif must be taken first. With differences 1
// and 3 and N = 2, that sum is 10: ncdif is 5, the mean 2 and the variance 5 - 4 = 1.
void finish_item(int i, int N, Statistics& statistics) {
  auto& STAT = statistics.STAT;
  STAT(stat::cdif, i) = average(STAT(stat::cdif, i), N);
  STAT(stat::ncdif, i) = average(STAT(stat::variance, i), N);  // Still the sum of the squares.
  finish_column(STAT, i, N);
  finish_column(statistics.ASTAT, i, N);
}

}  // namespace

void find_observed_scores(const Study& study, ObservedScores& scores) {
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (!in_use(study, i)) continue;
    score_subjects(study, i, row_of<MAX_CATEGORIES>(study.ITEMTAB, i),
                   first(study.NTHETA, scores.focal, i));
    score_subjects(study, i, row_of<MAX_CATEGORIES>(study.RPAR, i),
                   first(study.NTHETA, scores.reference, i));
  }
}

Statistics observed_pass(const Study& study, const ObservedScores& scores) {
  Statistics statistics;
  for (int s = 1; s <= study.NTHETA; ++s) {
    add_subject(study, subject_values(study, scores, s), statistics);
  }
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (in_use(study, i)) finish_item(i, study.NTHETA, statistics);
  }
  return statistics;
}

}  // namespace vorkane
