// The tables that more than one phase of a run uses. Their capacities are the program's limits.
#pragma once

#include <string>

#include "numerics/table.h"

namespace vorkane {

inline constexpr int MAX_ITEMS = 100;
inline constexpr int MAX_CATEGORIES = 9;
inline constexpr int MAX_SUBJECTS = 3001;
inline constexpr int MAX_REPLICATIONS = 1000;
inline constexpr int TEXT_LENGTH = 80;  // Of a file name, the title and a format.

// An item of m categories has m parameters: the slope, then m - 1 thresholds. Its record holds
// those, their m sampling variances, and the covariances (1,2), (1,3) .. (1,m), (2,3) .. (m-1,m).
constexpr int record_length(int m) { return m + m * (m + 1) / 2; }
inline constexpr int MAX_RECORD_LENGTH = record_length(MAX_CATEGORIES);

// One item's parameters, or its category scores.
using ItemValues = Table<float, MAX_CATEGORIES>;
inline constexpr int SLOPE = 1;

// Cut-offs are found at the .001, .005, .01, .05, .10 and .50 levels. The first four judge
// significance; the others are only printed.
inline constexpr int CUTOFF_LEVELS = 6;
inline constexpr int SIGNIFICANCE_LEVELS = 4;

// The row of ITEMTAB and NCREP that belongs to the whole test.
inline constexpr int TEST_ROW = MAX_ITEMS + 1;

// Rows of ITEMDEF.
namespace itemdef {
inline constexpr int flag = 1;
inline constexpr int categories = 2;
}  // namespace itemdef

// Columns of ITEMTAB, after the item's record.
namespace itemtab {
inline constexpr int first_cutoff = MAX_RECORD_LENGTH + 1;
inline constexpr int mean = first_cutoff + CUTOFF_LEVELS;
inline constexpr int sd = mean + 1;
}  // namespace itemtab

// What the four input files say.
struct Study {
  std::string TITLE{};
  int NITEMS = 0;
  int NTHETA = 0;  // The number of focal subjects.
  int NREP = 0;
  int ISEED = 0;
  float DSCALE = 0;  // The scaling constant D, a factor of every exponent.
  float CMULT = 0;   // The linking constants: theta(focal) = CMULT theta(reference) + CADD.
  float CADD = 0;
  std::string FOCFMT{};  // The user's formats for the focal, the reference and the theta file.
  std::string REFFMT{};
  std::string THEFMT{};

  // By (itemdef row, item). The deletion procedure clears the flag of an item that it removes.
  Table<int, 2, MAX_ITEMS> ITEMDEF{};

  // The score of each (item, category): a whole number from 0 to 9.
  Table<float, MAX_ITEMS, MAX_CATEGORIES> CATW{};

  // A row holds the item's focal record. The cut-off phase adds the itemtab columns, for the items
  // in use and for TEST_ROW.
  Table<float, TEST_ROW, itemtab::sd> ITEMTAB{};

  // The reference parameters by (item, parameter): as read, until linking replaces them.
  Table<float, MAX_ITEMS, MAX_CATEGORIES> RPAR{};

  Table<float, MAX_SUBJECTS> THETA{};
};

inline int categories(const Study& study, int item) {
  return study.ITEMDEF(itemdef::categories, item);
}

inline bool in_use(const Study& study, int item) { return study.ITEMDEF(itemdef::flag, item) != 0; }

// A flag above 1 counts with its value, and so weights its item in the test-level cut-offs.
inline int items_in_use(const Study& study) {
  int NUSED = 0;
  for (int i = 1; i <= study.NITEMS; ++i) NUSED += study.ITEMDEF(itemdef::flag, i);
  return NUSED;
}

// By (item, replication) the replicated NCDIF of the items in use, and in TEST_ROW the replicated
// DTF. The replications fill it for the cut-off phase.
using ReplicatedIndices = Table<float, TEST_ROW, MAX_REPLICATIONS>;

// Rows of STAT. ASTAT has the first three.
namespace stat {
inline constexpr int mean = 1;
inline constexpr int variance = 2;
inline constexpr int sd = 3;
inline constexpr int covariance = 4;  // Of an item's d with D; in column TF, of TF with TR.
inline constexpr int cdif = 5;
inline constexpr int ncdif = 6;
inline constexpr int criterion = 7;  // The DTF that the test would have without the item.
}  // namespace stat

// Columns of STAT and ASTAT. Column i belongs to d, a subject's focal minus reference score on
// item i. These follow, each a sum over the subject's items in use or its square.
namespace total {
inline constexpr int D = MAX_ITEMS + 1;  // Of the differences d.
inline constexpr int D_squared = MAX_ITEMS + 2;
inline constexpr int TF = MAX_ITEMS + 3;  // Of the focal scores.
inline constexpr int TR = MAX_ITEMS + 4;  // Of the reference scores.
}  // namespace total

struct Moments {
  float mean = 0;
  float variance = 0;
  float sd = 0;
};

// The observed statistics of one run of the deletion procedure.
//
// The observed pass gathers sums over the subjects, each in the cell of the statistic that will
// replace it, and finishes those of the items. The test statistics finish the rest. The cells of an
// item that is not in use stay 0.
struct Statistics {
  Table<float, stat::criterion, total::TR> STAT;
  Table<float, stat::sd, total::D> ASTAT;  // Of the absolute values |d| and |D|.

  Moments cdif_across_items;
  float correlation = 0;  // Of TF and TR.
  float DTFRUN = 0;
  float root_of_dtf = 0;
  float CHIVAL = 0;
  float CHIPROB = 0;
  int degrees_of_freedom = 0;
  float MEAND = 0;
  float MEANAD = 0;  // The mean of |D|.
};

}  // namespace vorkane
