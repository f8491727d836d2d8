// Population moments from running 32-bit sums. The order of the terms, and the rounding after each,
// show in the last printed digits.
#pragma once

#include <cmath>

#include "analysis/tables.h"
#include "numerics/precision.h"

namespace vorkane {

// Adds a term that has not been rounded on its own.
inline void add(float& sum, long double term) { sum = single(term + sum); }

inline void add_with_square(float& values, float& squares, long double value) {
  add(values, value);
  add(squares, value * value);
}

struct Sums {
  float values = 0;
  float squares = 0;
};

inline void add(Sums& sums, long double value) {
  add_with_square(sums.values, sums.squares, value);
}

inline float average(float sum, int count) { return single(ext(sum) / count); }

inline float covariance(float sum_of_products, int count, float mean_x, float mean_y) {
  return single(ext(sum_of_products) / count - ext(mean_x) * mean_y);
}

// Rounding can leave the variance slightly below 0. The SD is then 0.
inline Moments unclamped_moments(const Sums& sums, int count) {
  const float mean = average(sums.values, count);
  const float variance = covariance(sums.squares, count, mean, mean);
  return {mean, variance, variance > 0 ? single(std::sqrt(ext(variance))) : 0};
}

inline Moments clamped_moments(const Sums& sums, int count) {
  const Moments moments = unclamped_moments(sums, count);
  return moments.variance > 0 ? moments : Moments{moments.mean, 0, 0};
}

// The mean of the squares, by way of the rounded mean and variance.
inline float mean_square(const Moments& moments) {
  return single(ext(moments.mean) * moments.mean + moments.variance);
}

// Adds a subject's value to the two sums in a column of STAT or ASTAT.
template <typename StatTable>
void add_to_column(StatTable& table, int column, float value) {
  add_with_square(table(stat::mean, column), table(stat::variance, column), value);
}

// Replaces those sums by the moments, and returns them.
template <typename StatTable>
Moments finish_column(StatTable& table, int column, int count) {
  const Moments moments =
      clamped_moments({table(stat::mean, column), table(stat::variance, column)}, count);
  table(stat::mean, column) = moments.mean;
  table(stat::variance, column) = moments.variance;
  table(stat::sd, column) = moments.sd;
  return moments;
}

}  // namespace vorkane
