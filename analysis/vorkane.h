#pragma once

#include <span>
#include <string_view>

namespace vorkane {

// One run, from the first prompt to the stop message. The command-line arguments stand in for file
// names that are left blank. Throws a Failure if the run cannot be completed.
void VORKANE(std::span<const std::string_view> arguments);

}  // namespace vorkane
