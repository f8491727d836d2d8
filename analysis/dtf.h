#pragma once

#include "analysis/tables.h"

namespace vorkane {

// Turns the sums that the observed pass has left into the statistics of the whole test: the moments
// of the true scores, DTF and its chi-square test.
void find_test_statistics(const Study& study, Statistics& statistics);

}  // namespace vorkane
