#pragma once

#include <string_view>

namespace vorkane {

// Tells the operator of a bad argument or a failure to converge, and returns once they have
// answered. Without a text, a generic line is shown. Whoever links the library defines it.
void pause_run(std::string_view text = {});

}  // namespace vorkane
