// The sections of the report, in their order. Users' scripts and archives depend on every
// character, misspellings and empty "Category" columns included.
#pragma once

#include <string_view>

#include "analysis/io/units.h"
#include "analysis/tables.h"

namespace vorkane {

// The title, too.
void write_settings(Unit& report, const Study& study);

void write_focal_parameters(Unit& report, const Study& study);

// Both show RPAR: the first before linking, the second after it.
void write_unequated_parameters(Unit& report, const Study& study);
void write_equated_parameters(Unit& report, const Study& study);

void write_cutoff_table(Unit& report, const Study& study);

void write_dif_headings(Unit& report);
void write_dif_row(Unit& report, int item, const Statistics& statistics, std::string_view SIGLAB);
void write_empty_dif_row(Unit& report, int item);

// The true-score table, DTF and the chi-square test.
void write_true_score_block(Unit& report, const Statistics& statistics);

void write_deletion_headings(Unit& report);

// LASTREM is the item that the run before removed; run 1 shows "None".
void write_deletion_row(Unit& report, int RUN, int LASTREM, const Statistics& statistics,
                        std::string_view SIGLAB);

}  // namespace vorkane
