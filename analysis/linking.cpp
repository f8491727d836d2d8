/*
 * Rescales the reference parameters in place, item by item; a second call would rescale them
 * again.
 */
#include "analysis/linking.h"

#include "analysis/domain.h"
#include "numerics/precision.h"

namespace vorkane {

void link_reference_parameters(Study& study, const std::string& reference_file) {
  for (int i = 1; i <= study.NITEMS; ++i) {
    for (int k = 1; k <= categories(study, i); ++k) {
      const long double as_read = study.RPAR(i, k);
      const float linked =
          single(k == SLOPE ? as_read / study.CMULT : as_read * study.CMULT + study.CADD);
      // Checked before it is stored, on the rounded value, where overflow shows.
      check_linked_parameter(study, i, k, linked, reference_file);
      study.RPAR(i, k) = linked;
    }
  }
}

}  // namespace vorkane
