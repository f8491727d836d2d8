#include "analysis/input.h"

#include "analysis/domain.h"
#include "analysis/records/read.h"

namespace vorkane {
namespace {

std::string read_text(Unit& control) {
  std::string text(TEXT_LENGTH, ' ');
  read_record(control, "(A80)", {std::span(text)});
  return text;
}

void read_digit_per_item(Unit& control, Study& study, int itemdef_row) {
  Table<int, MAX_ITEMS> digits;
  read_record(control, "(100I1)", {first(study.NITEMS, digits)});
  set_row(study.ITEMDEF, itemdef_row, first(study.NITEMS, digits));
}

}  // namespace

void read_control_file(Unit& control, Study& study) {
  study.TITLE = read_text(control);
  read_record(control, "(4I5,3F8.4)",
              {&study.NITEMS, &study.NTHETA, &study.NREP, &study.ISEED, &study.DSCALE, &study.CMULT,
               &study.CADD});
  check_settings(study, control.name);

  read_digit_per_item(control, study, itemdef::flag);
  read_digit_per_item(control, study, itemdef::categories);
  study.FOCFMT = read_text(control);
  study.REFFMT = read_text(control);
  study.THEFMT = read_text(control);
  for (int i = 1; i <= study.NITEMS; ++i) {
    const int NPAR = categories(study, i);
    ItemValues scores;
    read_record(control, "(9F1.0)", {first(NPAR, scores)});
    set_row(study.CATW, i, first(NPAR, scores));
  }
  check_flags(study, control.name);
}

void read_item_files(Unit& focal, Unit& reference, Study& study) {
  Table<float, MAX_RECORD_LENGTH> RBUF;
  for (int i = 1; i <= study.NITEMS; ++i) {
    const int NPAR = categories(study, i);
    const int NVAL = record_length(NPAR);
    read_record(focal, study.FOCFMT, {first(NVAL, RBUF)});
    set_row(study.ITEMTAB, i, first(NVAL, RBUF));

    // A reference record is as long as a focal one, although only its parameters are kept.
    read_record(reference, study.REFFMT, {first(NVAL, RBUF)});
    set_row(study.RPAR, i, first(NPAR, RBUF));
  }
  check_focal_records(study, focal.name);
  check_reference_parameters(study, reference.name);
}

void read_theta_file(Unit& theta, Study& study) {
  for (int s = 1; s <= study.NTHETA; ++s) read_record(theta, study.THEFMT, {&study.THETA(s)});
  check_thetas(study, theta.name);
}

}  // namespace vorkane
