// The sections that repeat the input.
#include "analysis/records/write.h"
#include "analysis/report/report.h"

namespace vorkane {
namespace {

// A row that ends with a full line, short of the sixth, runs on through the next slash and so is
// followed by an empty line.
constexpr std::string_view PARAMETER_ROW =
    "(I5,9F8.4,/,5X,9F8.4,/,5X,9F8.4,/,5X,9F8.4,/,5X,9F8.4,/,5X,9F8.4)";

void write_reference_table(Unit& report, const Study& study) {
  write_record(report,
               "('        Item parameters (For example, for a 3-category ',/,"
               "'  Item  item, the order is: a, b1, AND b2).')");
  // The last slash writes the dashes, and the end of the format then writes an empty line.
  write_record(report, "('  ----  ----------------------------------------------',/)");
  for (int i = 1; i <= study.NITEMS; ++i) {
    // A Value holds only a span of the reals, so the row needs a name that lives until the record
    // is written.
    const ItemValues parameters = row_of<MAX_CATEGORIES>(study.RPAR, i);
    write_record(report, PARAMETER_ROW, {i, first(categories(study, i), parameters)});
  }
}

}  // namespace

void write_settings(Unit& report, const Study& study) {
  write_record(report, "(A80)", {study.TITLE});
  // The slash at the start leaves an empty line after the title. The labels below are padded to
  // one length, 37 characters, and I8 and F8.4 are equally wide, so the values line up.
  write_record(report, "(/,' Number of Items:                    ',I8)", {study.NITEMS});
  write_record(report, "(' Number of Subjects:                 ',I8)", {study.NTHETA});
  write_record(report, "(' Number of Replications:             ',I8)", {study.NREP});
  write_record(report, "(' Seed for Generating Random Numbers: ',I8)", {study.ISEED});
  write_record(report, "(' Logistic or Normal Ogive (D):       ',F8.4)", {study.DSCALE});
  write_record(report, "(' Multiplicative Constant:            ',F8.4)", {study.CMULT});
  write_record(report, "(' Additive Constant:                  ',F8.4)", {study.CADD});
}

void write_focal_parameters(Unit& report, const Study& study) {
  write_record(report, "(/,5X,'      ***** Focal group item parameters *****',/)");
  write_record(report,
               "('        Item parameters, followed by variances and',/,"
               "'        then by covariences. For example, for a ',/,"
               "'        3-category item, the order is: a, b1, b2, V(a),',/,"
               "' Item   V(b1), V(b2), Cov(a,b1), Cov(a,b2), and V(b1,b2).')");
  write_record(report, "(' ----   -------------------------------------------','----',/)");
  for (int i = 1; i <= study.NITEMS; ++i) {
    const auto record = row_of<MAX_RECORD_LENGTH>(study.ITEMTAB, i);
    // PARAMETER_ROW has room for 6 x 9 = 54 reals. One more would start the format again at I5,
    // which cannot serve a real, and the statement would fail. The nine values of a 3-category
    // item, as listed in the heading, just fill the first line, so an empty line follows.
    write_record(report, PARAMETER_ROW, {i, first(record_length(categories(study, i)), record)});
  }
}

// Shows the same table, RPAR, as write_equated_parameters; only the heading differs. The caller
// must therefore call this one while RPAR still holds the unequated values, and the other once it
// holds the equated ones.
void write_unequated_parameters(Unit& report, const Study& study) {
  write_record(report, "(/,7X,' *** Reference Group (unequated) item parameters','  ***',/)");
  write_reference_table(report, study);
}

void write_equated_parameters(Unit& report, const Study& study) {
  write_record(report, "(/,7X,'***  Reference group (equated) item parameters ***',/)");
  write_reference_table(report, study);
}

}  // namespace vorkane
