#pragma once

#include "analysis/io/units.h"
#include "analysis/tables.h"

namespace vorkane {

// Judges DTF against its cut-offs and, while it is significant at the .05 level, removes an item
// and judges again. Run 1 writes the DIF table and the true-score block; every run writes a row of
// the deletion table.
void run_deletion_procedure(Study& study, Unit& report);

}  // namespace vorkane
