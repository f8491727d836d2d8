#pragma once

#include <string>

#include "analysis/tables.h"

namespace vorkane {

// Puts RPAR on the focal group's scale, in place and for every item, in use or not. A parameter
// that overflows is refused in the name of `reference_file`.
void link_reference_parameters(Study& study, const std::string& reference_file);

}  // namespace vorkane
