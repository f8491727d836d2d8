/*
 * Runs the analysis on the command-line arguments and turns a Failure into a diagnostic and exit
 * status.
 */
#include <cstdlib>
#include <string_view>
#include <vector>

#include "analysis/io/failure.h"
#include "analysis/io/stream.h"
#include "analysis/io/units.h"
#include "analysis/vorkane.h"

int main(int argc, char** argv) {
  vorkane::disarm_write_signals();
  try {
    // With argc 0, argv + 1 would lie past the end.
    vorkane::VORKANE(std::vector<std::string_view>(argc > 0 ? argv + 1 : argv, argv + argc));
    return EXIT_SUCCESS;
  } catch (const vorkane::Failure& failure) {
    vorkane::abandon_units();
    vorkane::show_diagnostic(failure);
    return EXIT_FAILURE;
  }
}
