#pragma once

#include "numerics/table.h"

namespace vorkane {

inline constexpr int MAX_ORDER = 9;
using Matrix = Table<float, MAX_ORDER, MAX_ORDER>;

// Writes the upper triangular U with A = U' U, for the leading n by n blocks. Only the upper
// triangle of A is read.
//
// A must be positive definite, except that the last pivot may be 0. Nothing is tested: any other A
// leaves NaN or infinity in U.
void cholup(const Matrix& A, int n, Matrix& U);

}  // namespace vorkane
