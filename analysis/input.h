// Reads the four input files into a study, and refuses values for which the analysis is not
// defined. docs/input-files.md describes the files.
#pragma once

#include "analysis/io/units.h"
#include "analysis/tables.h"

namespace vorkane {

void read_control_file(Unit& control, Study& study);

// Fills the records of ITEMTAB, and RPAR.
void read_item_files(Unit& focal, Unit& reference, Study& study);

void read_theta_file(Unit& theta, Study& study);

}  // namespace vorkane
