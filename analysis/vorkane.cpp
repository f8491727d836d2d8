/*
 * Runs the analysis in a fixed order on one shared Study, which the phases fill and change in
 * place, so that moving a step changes what later ones see.
 */
#include "analysis/vorkane.h"

#include "analysis/cutoffs.h"
#include "analysis/deletion.h"
#include "analysis/dialogue.h"
#include "analysis/input.h"
#include "analysis/io/console.h"
#include "analysis/io/units.h"
#include "analysis/linking.h"
#include "analysis/replications.h"
#include "analysis/report/report.h"
#include "analysis/tables.h"

namespace vorkane {

void VORKANE(std::span<const std::string_view> arguments) {
  // Static storage keeps these large tables off the stack; NCREP alone has 101 x 1000 floats.
  static Study study;
  static ReplicatedIndices NCREP;

  const Files files = open_files(ask_file_names(), arguments);
  read_control_file(files.control, study);
  read_item_files(files.focal, files.reference, study);

  // An earlier report survives every failure up to here.
  write_settings(files.report, study);
  write_focal_parameters(files.report, study);
  write_unequated_parameters(files.report, study);
  link_reference_parameters(study, files.reference.name);
  write_equated_parameters(files.report, study);

  read_theta_file(files.theta, study);
  replicate(study, NCREP);
  find_cutoffs(NCREP, study);
  // Has to precede the deletion procedure, which clears the flags that decide which items show
  // cut-offs.
  write_cutoff_table(files.report, study);
  run_deletion_procedure(study, files.report);

  close_units();
  show_stop_message();
}

}  // namespace vorkane
