// The multivariate normal distribution from which an item's replicated parameters are drawn.
#pragma once

#include "analysis/tables.h"
#include "numerics/cholup.h"

namespace vorkane {

struct Sampling {
  ItemValues PMEAN;  // The focal estimates.
  Matrix COV;        // Their sampling covariances, on and above the diagonal.
  Matrix CORR;       // The Cholesky factor U of their correlation matrix.
};

// Tests nothing: covariances that no distribution has leave NaN or infinity in CORR.
Sampling sampling_distribution(const Study& study, int item);

// Turns m independent standard normal deviates into a replicated parameter set.
ItemValues replicated_parameters(const Sampling& sampling, int m, const ItemValues& deviates);

}  // namespace vorkane
