#include "analysis/io/units.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/records.h"

namespace vorkane {
namespace {

TEST(Units, AnErrorOnClosingIsAFailure) {
  const Unit& report = open_unit(LAST_UNIT, "/dev/null", Direction::output);
  ::close(report.stream.descriptor);
  const Failure failure = failure_of(close_units);
  EXPECT_EQ(failure.kind, "run-time error F6421: CLOSE");
  EXPECT_EQ(failure.file, "/dev/null");
}

}  // namespace
}  // namespace vorkane
