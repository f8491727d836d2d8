// Feeds the reader a format, which is the input's first line, and a file, which is the rest.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "analysis/records/format.h"
#include "analysis/records/read.h"
#include "analysis/tables.h"
#include "tests/support/records.h"

namespace vorkane {
namespace {

// Large repeat counts on groups are no fault, but would use up the fuzzer's time.
bool takes_long(std::string_view format) {
  double runs = 1;
  for (const FormatItem& item : compile_format(format).items) {
    if (item.kind == Kind::group_start) runs *= item.repeat;
  }
  return runs > 1000;
}

// A read may fail, but only with one printable line.
void try_to_read(std::string_view format, std::string_view file, Target target) {
  Unit unit = unit_holding(std::string(file));
  const Failure failure = failure_of([&] {
    read_record(unit, format, {target});
    read_record(unit, format, {});
    read_record(unit, format, {target, target});
  });
  if (!std::ranges::all_of(failure.message, [](unsigned char c) { return std::isprint(c); })) {
    std::abort();
  }
}

void fuzz(std::string_view input) {
  const std::string_view first_line = input.substr(0, input.find('\n'));
  const std::string_view format = first_line.substr(0, TEXT_LENGTH);
  const std::string_view file = input.substr(std::min(first_line.size() + 1, input.size()));
  if (takes_long(format)) return;

  std::array<float, 5> reals{};
  std::array<int, 5> wholes{};
  std::array<char, 7> text{};
  try_to_read(format, file, reals);
  try_to_read(format, file, wholes);
  try_to_read(format, file, text);
}

}  // namespace
}  // namespace vorkane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorkane::fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
