#include "analysis/dtf.h"

#include <cmath>

#include "analysis/moments.h"
#include "numerics/incgamma.h"
#include "numerics/precision.h"

namespace vorkane {
namespace {

float ratio_or_zero(float numerator, float denominator) {
  return denominator > 0 ? single(ext(numerator) / denominator) : 0;
}

// The report shows this variance as it comes out, even below 0.
Moments cdif_across_items(const Study& study, const Statistics& statistics) {
  Sums sums;
  for (int i = 1; i <= study.NITEMS; ++i) add(sums, statistics.STAT(stat::cdif, i));
  return unclamped_moments(sums, items_in_use(study));
}

// Replaces the sum of the products of two columns by their covariance.
float finish_covariance(Statistics& statistics, int column, int other, int N) {
  auto& STAT = statistics.STAT;
  float& cell = STAT(stat::covariance, column);
  cell = covariance(cell, N, STAT(stat::mean, column), STAT(stat::mean, other));
  return cell;
}

void chi_square_test(float variance_of_D, int N, Statistics& statistics) {
  statistics.CHIVAL = single(ext(N) * ratio_or_zero(statistics.DTFRUN, variance_of_D));
  statistics.degrees_of_freedom = N - 1;
  const float HALFDF = single(ext(statistics.degrees_of_freedom) / 2);
  const float HALFCHI = single(ext(statistics.CHIVAL) / 2);
  statistics.CHIPROB = incgamq(HALFDF, HALFCHI);
}

}  // namespace

void find_test_statistics(const Study& study, Statistics& statistics) {
  const int N = study.NTHETA;
  const Moments TF = finish_column(statistics.STAT, total::TF, N);
  const Moments TR = finish_column(statistics.STAT, total::TR, N);
  const Moments D = finish_column(statistics.STAT, total::D, N);
  finish_column(statistics.STAT, total::D_squared, N);
  statistics.MEAND = D.mean;
  statistics.MEANAD = finish_column(statistics.ASTAT, total::D, N).mean;

  statistics.cdif_across_items = cdif_across_items(study, statistics);
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (in_use(study, i)) finish_covariance(statistics, i, total::D, N);
  }
  statistics.correlation = ratio_or_zero(finish_covariance(statistics, total::TF, total::TR, N),
                                         single(ext(TF.sd) * TR.sd));

  statistics.DTFRUN = mean_square(D);
  statistics.root_of_dtf = single(std::sqrt(ext(statistics.DTFRUN)));
  chi_square_test(D.variance, N, statistics);
}

}  // namespace vorkane
