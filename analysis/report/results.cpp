// The sections that show what the analysis found.
#include "analysis/records/write.h"
#include "analysis/report/report.h"

namespace vorkane {
namespace {

// The cut-offs, the mean and the SD.
auto simulation_results(const Study& study, int row) {
  // Eight adjacent columns, 55 to 62, follow the longest record of 54 numbers. The formats below
  // print them by position, so their order in ITEMTAB is the order on the page.
  return row_of<itemtab::sd - itemtab::first_cutoff + 1>(study.ITEMTAB, row, itemtab::first_cutoff);
}

}  // namespace

// Reads columns that the cut-off phase adds to ITEMTAB, so it has to come after that phase. It
// also has to come before the deletion procedure, which clears flags: a removed item would lose
// its figures here.
void write_cutoff_table(Unit& report, const Study& study) {
  write_record(report, "(/,/,' Monte Carlo generated item-level and test-level',' cut-offs',/)");
  write_record(
      report, "(/,'  Item .001 Lvl  .005 Lvl .01 Lvl .05 Lvl .10 Lvl',' .50 Lvl    Mean      SD')");
  write_record(
      report, "('  ---- -------- --------- ------- ------- -------',' -------    ----      --',/)");
  constexpr std::string_view item_row = "(I6,F9.5,1X,F9.5,6F8.5)";
  for (int i = 1; i <= study.NITEMS; ++i) {
    if (in_use(study, i)) {
      write_record(report, item_row, {i, simulation_results(study, i).cells});
    } else {
      // The values run out after I6, so one format serves both cases. This item has no stored
      // cut-offs, and its line shows the number alone.
      write_record(report, item_row, {i});
    }
  }
  // The six characters of '   DTF' take the place of I6, which keeps the eight figures under the
  // same headings.
  write_record(report, "(/,'   DTF',F9.5,1X,F9.5,6F8.5,/)",
               {simulation_results(study, TEST_ROW).cells});
}

void write_dif_headings(Unit& report) {
  write_record(report, "('')");
  write_record(
      report, "('        Mean     SD    Mean    SD                 ','                      DIF')");
  write_record(
      report,
      "(' Item    (d)    (d)   (ldl)   (ldl)  C(d,D)     CDIF','     NCDIF  Sig. Category')");
  write_record(
      report,
      "(' ----    ---    ---   -----  ------  ------    -----','     -----  ---- --------')");
  write_record(report, "('')");
}

void write_dif_row(Unit& report, int item, const Statistics& statistics, std::string_view SIGLAB) {
  const auto& STAT = statistics.STAT;
  const auto& ASTAT = statistics.ASTAT;
  // The widths add up to 68, the column where 'Sig.' ends in the headings, so a width changed here
  // has to change there too.
  write_record(report, "(I5,2F7.3,1X,F7.3,1X,F7.3,1X,F7.3,1X,F8.5,2X,F8.5,1X,A5)",
               {item, STAT(stat::mean, item), STAT(stat::sd, item), ASTAT(stat::mean, item),
                ASTAT(stat::sd, item), STAT(stat::covariance, item), STAT(stat::cdif, item),
                STAT(stat::ncdif, item), SIGLAB});
}

// Leaves out the zeros that the cells of an item not in use hold, since they would read as
// results.
void write_empty_dif_row(Unit& report, int item) { write_record(report, "(I5)", {item}); }

void write_true_score_block(Unit& report, const Statistics& statistics) {
  const auto& STAT = statistics.STAT;
  // Prints one moment of five quantities. The row must be mean, variance or sd, as ASTAT has no
  // others. CDIF comes as an argument because its moments are taken across items, while the other
  // four are across subjects.
  const auto write_moment = [&](std::string_view format, int row, float of_cdif) {
    write_record(report, format,
                 {STAT(row, total::TF), STAT(row, total::TR), STAT(row, total::D), of_cdif,
                  statistics.ASTAT(row, total::D)});
  };
  write_record(report, "(/,15X,'    True-F    True-R         D      CDIF       lDl')");
  write_record(report, "(15X,'    ------    ------         -     -----       ---',/)");
  const Moments& cdif = statistics.cdif_across_items;
  // Label and blanks fill 15 columns, like 15X in the headings: 5 + 10 here, then 9 + 6 and 10 +
  // 5.
  write_moment("(' Mean',10X,2F10.3,3F10.5)", stat::mean, cdif.mean);
  write_moment("(' Variance',6X,2F10.3,3F10.5)", stat::variance, cdif.variance);
  write_moment("(' Std. Dev.',5X,2F10.3,3F10.5,/)", stat::sd, cdif.sd);
  write_record(report, "(' Correlation between focal & reference true scores: ',F10.5,/)",
               {statistics.correlation});

  write_record(report, "(' Differential test functioning (DTF): ',F8.5)", {statistics.DTFRUN});
  write_record(report, "('                  Square-root of DTF: ',F8.5)", {statistics.root_of_dtf});
  // The spread of the squares D*D over the subjects, not the square of the SD of D.
  write_record(report, "('                          SD OF D**2: ',F8.5)",
               {STAT(stat::sd, total::D_squared)});
  write_record(report, "(/,'                    Chi-square value: ',F8.2)", {statistics.CHIVAL});
  write_record(report, "('                                Prob: ',F8.4)", {statistics.CHIPROB});
  write_record(report, "('   Degrees of freedom for chi-square: ',I8,/,/)",
               {statistics.degrees_of_freedom});
}

void write_deletion_headings(Unit& report) {
  write_record(report, "(/,/,27X,'Item Deletion Procedure A')");
  write_record(report,
               "(/,'                                              DTF  ','      Mean     Mean')");
  write_record(report,
               "('Run      Item removed       DTF    Sig.    Category','       (D)     (lDl)')");
  write_record(report,
               "('---      ------------       ---    ----    --------','    ------  --------')");
}

void write_deletion_row(Unit& report, int RUN, int LASTREM, const Statistics& statistics,
                        std::string_view SIGLAB) {
  // Both formats spend 13 columns on the item, 9X and four letters or 10X and I3, so the figures
  // line up. LASTREM is not read in run 1.
  if (RUN == 1) {
    write_record(report, "(/,I3,9X,'None',5X,F10.5,3X,A5,12X,F10.5,F10.5)",
                 {RUN, statistics.DTFRUN, SIGLAB, statistics.MEAND, statistics.MEANAD});
  } else {
    // 12X passes from column 39 to 51, over 'Category', so that the two means stand under their
    // own headings.
    write_record(report, "(/,I3,10X,I3,5X,F10.5,3X,A5,12X,F10.5,F10.5)",
                 {RUN, LASTREM, statistics.DTFRUN, SIGLAB, statistics.MEAND, statistics.MEANAD});
  }
}

}  // namespace vorkane
