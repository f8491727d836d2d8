#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "numerics/incbeta.h"
#include "numerics/incgamma.h"
#include "numerics/pause.h"

namespace vorkane {
namespace {

using Pauses = std::vector<std::string>;
Pauses pauses;

Pauses take_pauses() { return std::exchange(pauses, {}); }

float t_probability(int n, float t) {
  float p = -1;
  tpvalue(n, t, p);
  return p;
}

// Q(n, x) is the probability of fewer than n Poisson events.
double poisson_sum(int n, double x) {
  double sum = 0;
  for (int k = 0; k < n; ++k) sum += std::exp(k * std::log(x) - x - std::lgamma(k + 1));
  return sum;
}

TEST(Gamma, GivesTheKnownFigures) {
  EXPECT_NEAR(lngamma(0.5F), 0.5723649, 1e-7);
  EXPECT_NEAR(lngamma(1), -3.41e-11, 1e-13);
  EXPECT_NEAR(lngamma(2), -7.82e-11, 1e-13);
  EXPECT_EQ(lngamma(1500), 9467.0927734375F);
  EXPECT_NEAR(incgamq(0.5F, 1.92F), 0.0500, 5e-5);
  EXPECT_NEAR(incgamq(1500, 1501), 0.48636, 1e-5);  // The exact value is 0.48627.
  EXPECT_EQ(incgamq(7, 0), 1);
}

TEST(Gamma, AgreesWithClosedFormsOnBothBranches) {
  for (const float x : {0.01F, 0.7F, 1.0F, 1.49F, 1.5F, 2.0F, 5.5F, 6.0F, 10.0F, 20.5F, 40.0F}) {
    EXPECT_NEAR(incgamq(0.5F, x), std::erfc(std::sqrt(x)), 1e-6) << x;
    for (const int n : {1, 5, 20}) {
      EXPECT_NEAR(incgamq(static_cast<float>(n), x), poisson_sum(n, x), 3e-6) << n << ", " << x;
    }
  }
}

TEST(Gamma, NeverPausesForAChiSquareTest) {
  constexpr float largest = std::numeric_limits<float>::max();
  for (int k = 1; k <= 3000; ++k) {
    const float a = static_cast<float>(k) / 2;
    for (float excess = 0.5F; excess < largest; excess *= 1.4F) {
      const float q = incgamq(a, a + excess);
      ASSERT_TRUE(q >= 0 && q < 0.5 && (excess < 1e4 || q == 0)) << a << " + " << excess;
    }
    ASSERT_EQ(incgamq(a, largest), 0);
  }
  EXPECT_EQ(take_pauses(), Pauses{});
}

TEST(Gamma, PausesForBadArgumentsAndSlowConvergence) {
  EXPECT_EQ(incgamq(1, -1), 1);
  EXPECT_EQ(take_pauses(), (Pauses{"", ""}));
  EXPECT_TRUE(std::isnan(incgamq(0, 1)));
  EXPECT_TRUE(std::isnan(incgamq(-2, -1)));
  EXPECT_EQ(take_pauses(), (Pauses{"", ""}));

  incgamq(1e9F, 1e9F);
  EXPECT_EQ(take_pauses(), Pauses{"AX IS TOO LARGE. ITMAX IS TOO SMALL."});
  incgamq(1, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(take_pauses(), Pauses{"AX IS TOO LARGE. ITMAX IS TOO SMALL"});
}

TEST(Beta, GivesTheKnownFigures) {
  EXPECT_NEAR(t_probability(11, 2.228F), 0.0500, 5e-5);
  EXPECT_NEAR(t_probability(3001, 1.96F), 0.0501, 5e-5);
  EXPECT_EQ(t_probability(30, 0), 1);
  EXPECT_EQ(t_probability(30, 1e30F), 0);
  EXPECT_NEAR(betai(2, 3, 0.4F), 0.5248, 1e-6);
  EXPECT_EQ(take_pauses(), Pauses{});
}

TEST(Beta, AgreesWithClosedFormsOnBothBranches) {
  for (const float t : {-3.0F, 0.1F, 0.9F, 1.0F, 1.1F, 2.0F, 12.0F, 500.0F}) {
    EXPECT_NEAR(t_probability(2, t), 1 - 2 * std::atan(std::abs(t)) / std::numbers::pi, 1e-6) << t;
    EXPECT_NEAR(t_probability(3, t), 1 - std::abs(t) / std::sqrt(t * t + 2), 1e-6) << t;
  }
}

TEST(Beta, PausesForBadArgumentsAndSlowConvergence) {
  EXPECT_TRUE(std::isnan(t_probability(1, 0)));
  EXPECT_EQ(take_pauses(), Pauses{});
  for (const float x : {-0.1F, 1.1F}) {
    EXPECT_TRUE(std::isnan(betai(1, 1, x)));
    EXPECT_EQ(take_pauses(), Pauses{"bad argument x in betai"});
  }
  betacf(1e7F, 1e7F, 0.5F);
  EXPECT_EQ(take_pauses(), Pauses{"a or b too big, or MAXIT too small in betacf"});
}

}  // namespace

void pause_run(std::string_view text) { pauses.emplace_back(text); }

}  // namespace vorkane
