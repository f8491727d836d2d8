/*
 * Steps through a compiled format on behalf of one statement. The Walk remembers between calls the
 * current item, the runs left in each open group and the values that a repeated descriptor has
 * served. The statement calls next_descriptor once for each value and finish_walk once at the end;
 * items in between go to its carry_out.
 */
#include "analysis/records/walk.h"

#include <algorithm>

#include "analysis/io/text.h"

namespace vorkane {
namespace {

void repeat_or_leave_group(Walk& walk) {
  Walk::OpenGroup& group = walk.groups[walk.depth - 1];
  // The position goes back to the group_start item itself, and the step in run_on then moves past
  // it, so the group is not opened twice. For 2(1X,F8.4) the count falls to 1 and the walk goes
  // back, then to 0 and it leaves.
  if (--group.runs_left > 0) {
    walk.position = group.start;
  } else {
    --walk.depth;
  }
}

// Carries out items until a data descriptor, the end, or an item of the kind `stop`.
const FormatItem& run_on(Walk& walk, Kind stop = Kind::end) {
  for (;; ++walk.position) {
    const FormatItem& item = walk.format.items[walk.position];
    if (is_data_descriptor(item.kind) || item.kind == Kind::end || item.kind == stop) return item;
    switch (item.kind) {
      case Kind::fault:
        fail_at(walk, item, item.code, item.text);
      case Kind::group_start:
        walk.groups[walk.depth++] = {walk.position, item.repeat};
        break;
      case Kind::group_end:
        repeat_or_leave_group(walk);
        break;
      default:
        walk.carry_out(item);
    }
  }
}

}  // namespace

const FormatItem& next_descriptor(Walk& walk, ValueType waiting) {
  if (const FormatItem& reached = run_on(walk); reached.kind == Kind::end) {
    if (!walk.format.reversion_point) fail_mismatch(walk, reached, waiting);
    // No group is open at the end, so the walk can start here afresh, and a group gets its full
    // repeat count again. In "(I5,2(1X,F8.4))" a fourth value goes to F8.4 on a new record.
    walk.position = *walk.format.reversion_point;
    walk.carry_out({Kind::record_end});
    run_on(walk);
  }
  const FormatItem& descriptor = walk.format.items[walk.position];
  // The position stays on the descriptor until its count is used up: 3I5 serves three values
  // before the walk moves on.
  if (++walk.values_served == descriptor.repeat) {
    walk.values_served = 0;
    ++walk.position;
  }
  return descriptor;
}

void finish_walk(Walk& walk) {
  run_on(walk, Kind::stop_mark);
  walk.carry_out({Kind::record_end});
}

void fail_at(const Walk& walk, const FormatItem& item, Code code, const std::string& complaint) {
  const std::string_view text = without_trailing(walk.format.text, " ");
  // Blanks at the end are not shown, so a column among them is pulled back. For "(I5" filled up to
  // 80 characters the fault is at column 81 but is reported at 4.
  const std::size_t column = std::min(item.column, text.size() + 1);
  fail(walk.statement, code,
       "format " + in_quotes(text) + ", column " + std::to_string(column) + ": " + complaint);
}

void fail_mismatch(const Walk& walk, const FormatItem& item, ValueType waiting) {
  if (waiting == ValueType::whole) {
    fail_at(walk, item, Code::no_whole_descriptor, "a whole number needs an I descriptor");
  }
  if (waiting == ValueType::real) {
    fail_at(walk, item, Code::no_real_descriptor, "a real number needs F, E, D or G, as in F8.4");
  }
  fail_at(walk, item, Code::no_text_descriptor, "a text needs an A descriptor");
}

}  // namespace vorkane
