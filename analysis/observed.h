// The observed pass: how far the two groups' expected scores lie apart, over the focal subjects.
#pragma once

#include "analysis/tables.h"

namespace vorkane {

// The expected scores by (subject, item), under the focal estimates and under the linked reference
// parameters. Removing an item changes no other item's scores, so they serve every run.
struct ObservedScores {
  Table<float, MAX_SUBJECTS, MAX_ITEMS> focal;
  Table<float, MAX_SUBJECTS, MAX_ITEMS> reference;
};

// Fills the columns of the items in use.
void find_observed_scores(const Study& study, ObservedScores& scores);

// The statistics of the items in use. Their covariances with D, and the `total` columns, are still
// sums.
Statistics observed_pass(const Study& study, const ObservedScores& scores);

}  // namespace vorkane
