/*
 * Carries out a WRITE statement by building each line in a Writer and sending it off when the walk
 * reports the end of a record. Each value asks for its descriptor first, which makes the walk add
 * the literals and skips before it, and then adds its own edited text. The last line goes out
 * through finish_walk.
 */
#include "analysis/records/write.h"

#include <string>
#include <utility>

#include "analysis/records/editing.h"
#include "analysis/records/walk.h"

namespace vorkane {
namespace {

struct Writer {
  Unit& unit;
  Walk walk;
  std::string record{};
  std::size_t pending_skip = 0;  // Becomes blanks only if something follows in the same record.
};

void put(Writer& writer, std::string_view text) {
  // The exchange clears the skip as it is used. In "(I5,3X)" nothing follows the skip, so the line
  // ends after the number without three blanks.
  writer.record.append(std::exchange(writer.pending_skip, 0), ' ').append(text);
}

void carry_out(Writer& writer, const FormatItem& item) {
  if (item.kind == Kind::literal) {
    put(writer, item.text);
  } else if (item.kind == Kind::skip) {
    writer.pending_skip += static_cast<std::size_t>(item.number);
  } else if (item.kind == Kind::record_end) {
    // The record may be empty: two slashes in a row, or one at the start of a format, give an
    // empty line.
    write_line(writer.unit, writer.record, writer.walk.statement);
    writer.record.clear();
    writer.pending_skip = 0;
  }
}

const FormatItem& descriptor_for(Writer& writer, ValueType type, Kind needed) {
  const FormatItem& descriptor = next_descriptor(writer.walk, type);
  if (descriptor.kind != needed) fail_mismatch(writer.walk, descriptor, type);
  return descriptor;
}

void write_value(Writer& writer, int whole) {
  const FormatItem& descriptor = descriptor_for(writer, ValueType::whole, Kind::whole);
  put(writer, edit_whole(whole, *descriptor.width, descriptor.digits));
}

void write_value(Writer& writer, float real) {
  const FormatItem& descriptor = descriptor_for(writer, ValueType::real, Kind::real);
  put(writer, edit_real(real, *descriptor.width, descriptor.digits));
}

// Each real uses up a descriptor of its own, so a long run can go on over several records.
void write_value(Writer& writer, std::span<const float> reals) {
  for (const float real : reals) write_value(writer, real);
}

void write_value(Writer& writer, std::string_view text) {
  const FormatItem& descriptor = descriptor_for(writer, ValueType::text, Kind::text);
  put(writer, edit_text(text, descriptor.width.value_or(static_cast<int>(text.size()))));
}

}  // namespace

void write_record(Unit& unit, std::string_view format, std::initializer_list<Value> values,
                  int source_line) {
  Writer writer{unit,
                {{"WRITE", unit.name, source_line},
                 compile_format(format),
                 [&writer](const FormatItem& item) { carry_out(writer, item); }}};
  for (const Value& value : values) {
    std::visit([&](auto shown) { write_value(writer, shown); }, value);
  }
  // Also writes literals after the last value, and does the whole work when there are no values.
  finish_walk(writer.walk);
}

}  // namespace vorkane
