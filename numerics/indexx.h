#pragma once

#include <span>

namespace vorkane {

// Fills the first n entries of `indices` with the numbers 1 to n, ordered so that they list the
// first n `values` from the smallest to the largest. The values must be finite.
void indexx(int n, std::span<const float> values, std::span<int> indices);

}  // namespace vorkane
