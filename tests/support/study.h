// Hand-made studies for the tests of single phases.
#pragma once

#include <vector>

#include "analysis/tables.h"

namespace vorkane {

// Appends an item with as many categories as it has scores.
inline void add_item(Study& study, int flag, std::vector<float> scores = {},
                     std::vector<float> focal_record = {}, std::vector<float> reference = {}) {
  const int item = ++study.NITEMS;
  study.ITEMDEF(itemdef::flag, item) = flag;
  study.ITEMDEF(itemdef::categories, item) = static_cast<int>(scores.size());
  set_row(study.CATW, item, std::span(scores));
  set_row(study.ITEMTAB, item, std::span(focal_record));
  set_row(study.RPAR, item, std::span(reference));
}

}  // namespace vorkane
