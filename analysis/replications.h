#pragma once

#include "analysis/tables.h"

namespace vorkane {

// The Monte Carlo simulation: NCDIF and DTF between two groups whose true parameters are equal.
// Each replication draws both groups' parameters from the sampling distribution of the focal
// estimates. The console shows a line every 100 replications.
void replicate(const Study& study, ReplicatedIndices& NCREP);

}  // namespace vorkane
