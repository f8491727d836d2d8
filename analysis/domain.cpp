#include "analysis/domain.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "analysis/io/failure.h"
#include "analysis/sampling.h"

namespace vorkane {
namespace {

// The shortest decimal that reads back as `value`.
std::string shown(float value) {
  std::array<char, 32> text{};
  std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  return text.data();
}

std::string item_name(int item) { return "item " + std::to_string(item); }

// As the report's headings have it: a, b1, b2 ..
std::string parameter_name(int k) { return k == SLOPE ? "a" : 'b' + std::to_string(k - SLOPE); }

void check_count(const std::string& what, int count, int least, int most, const std::string& file) {
  if (count >= least && count <= most) return;
  refuse_input(file, "line 2: the number of " + what + " is " + std::to_string(count) +
                         "; it must be " + std::to_string(least) + " to " + std::to_string(most));
}

// Only a Z or an A field can give a value that is not finite.
[[noreturn]] void refuse_not_finite(const std::string& what, float value, const std::string& file) {
  refuse_input(file, what + " is " + shown(value) + "; it must be a finite number");
}

void check_variances(const Matrix& COV, int m, int item, const std::string& file) {
  for (int j = 1; j <= m; ++j) {
    if (COV(j, j) > 0) continue;
    refuse_input(file, item_name(item) + ": the sampling variance of " + parameter_name(j) +
                           " is " + shown(COV(j, j)) + "; it must be above 0");
  }
}

std::string covariances_with_earlier_parameters(const Matrix& COV, int k) {
  std::string list;
  for (int j = 1; j < k; ++j) {
    list += ", Cov(" + parameter_name(j) + "," + parameter_name(k) + ") = " + shown(COV(j, k));
  }
  return list;
}

// A pivot of 0 leaves its own column finite, but every later column divides by it. So only the last
// of the m columns may have one.
bool is_sound_column(const Matrix& U, int k, int m) {
  const bool finite = std::ranges::all_of(first(k, U, k), [](float u) { return std::isfinite(u); });
  return finite && (U(k, k) > 0 || k == m);
}

// Column k of the factor depends only on the parameters up to k, so the first column that is not
// sound shows where the matrix goes wrong.
void check_correlations(const Sampling& sampling, int m, int item, const std::string& file) {
  for (int k = 1; k <= m; ++k) {
    if (is_sound_column(sampling.CORR, k, m)) continue;
    refuse_input(file, item_name(item) + ": the correlation matrix must be positive definite," +
                           " but is not with V(" + parameter_name(k) +
                           ") = " + shown(sampling.COV(k, k)) +
                           covariances_with_earlier_parameters(sampling.COV, k));
  }
}

}  // namespace

void check_settings(const Study& study, const std::string& file) {
  check_count("items", study.NITEMS, 1, MAX_ITEMS, file);
  check_count("subjects", study.NTHETA, 2, MAX_SUBJECTS, file);
  check_count("replications", study.NREP, 2, MAX_REPLICATIONS, file);
  if (study.CMULT == 0) {
    refuse_input(file,
                 "line 2: the multiplicative constant is 0; it must not be"
                 " (1.0 leaves the reference scale as it is)");
  }
}

void check_flags(const Study& study, const std::string& file) {
  if (items_in_use(study) > 0) return;
  refuse_input(file, "line 3: no item is in use, as every flag is 0; at least one must be 1 to 9");
}

void check_focal_records(const Study& study, const std::string& file) {
  for (int i = 1; i <= study.NITEMS; ++i) {
    const int NPAR = categories(study, i);
    for (int k = 1; k <= record_length(NPAR); ++k) {
      if (std::isfinite(study.ITEMTAB(i, k))) continue;
      refuse_not_finite(item_name(i) + ": value " + std::to_string(k) + " of its record",
                        study.ITEMTAB(i, k), file);
    }
    if (!in_use(study, i)) continue;
    const Sampling sampling = sampling_distribution(study, i);
    check_variances(sampling.COV, NPAR, i, file);
    check_correlations(sampling, NPAR, i, file);
  }
}

void check_reference_parameters(const Study& study, const std::string& file) {
  for (int i = 1; i <= study.NITEMS; ++i) {
    for (int k = 1; k <= categories(study, i); ++k) {
      if (std::isfinite(study.RPAR(i, k))) continue;
      refuse_not_finite(item_name(i) + ": parameter " + parameter_name(k), study.RPAR(i, k), file);
    }
  }
}

void check_thetas(const Study& study, const std::string& file) {
  for (int s = 1; s <= study.NTHETA; ++s) {
    if (std::isfinite(study.THETA(s))) continue;
    refuse_not_finite("subject " + std::to_string(s) + ": theta", study.THETA(s), file);
  }
}

void check_linked_parameter(const Study& study, int item, int k, float linked,
                            const std::string& file) {
  if (std::isfinite(linked)) return;
  refuse_input(file, item_name(item) + ": parameter " + parameter_name(k) + " is " +
                         shown(study.RPAR(item, k)) + ", and overflows when linked with " +
                         shown(study.CMULT) + " and " + shown(study.CADD) +
                         "; the linked value must be within 3.4028235E38");
}

}  // namespace vorkane
