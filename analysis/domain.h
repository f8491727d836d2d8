// The input for which the analysis is defined. Each check refuses anything else in the name of
// `file`; after them no step of a run can overrun a table, pause, or produce a NaN.
#pragma once

#include <string>

#include "analysis/tables.h"

namespace vorkane {

// The three counts and the multiplicative constant.
void check_settings(const Study& study, const std::string& file);

void check_flags(const Study& study, const std::string& file);
void check_focal_records(const Study& study, const std::string& file);
void check_reference_parameters(const Study& study, const std::string& file);
void check_thetas(const Study& study, const std::string& file);

// `linked` is what parameter k of the item, still as read in RPAR, is about to become.
void check_linked_parameter(const Study& study, int item, int k, float linked,
                            const std::string& file);

}  // namespace vorkane
