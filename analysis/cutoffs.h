#pragma once

#include <string_view>

#include "analysis/tables.h"

namespace vorkane {

// Fills the itemtab columns of ITEMTAB, for the items in use and for the test: percentiles of the
// replicated indices, their mean and their SD.
void find_cutoffs(const ReplicatedIndices& NCREP, Study& study);

// The cut-offs of the .001, .005, .01 and .05 levels.
using Cutoffs = Table<float, SIGNIFICANCE_LEVELS>;

// Those of one item, or of TEST_ROW.
Cutoffs cutoffs_of(const Study& study, int row);

// The label of the first level whose cut-off lies strictly below `index`, or "   ns".
std::string_view significance(float index, const Cutoffs& cutoffs);

}  // namespace vorkane
