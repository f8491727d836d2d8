/*
 * Carries out a READ statement by letting the targets pull the format along. For each number or
 * text, read_into asks the walk for the next descriptor, takes that many columns from the current
 * line and stores what they mean. On the way the walk hands skips, tabs, slashes and modes to
 * carry_out, which moves the position or changes the settings in the Reader that later fields use.
 * The Reader lives for one statement, so no setting passes to the next.
 */
#include "analysis/records/read.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "analysis/records/fields.h"
#include "analysis/records/walk.h"

namespace vorkane {
namespace {

// Beyond the end of any line. Stopping here keeps endlessly repeated skips from overflowing.
constexpr std::int64_t FARTHEST_POSITION = std::int64_t{1} << 62;

struct Reader {
  Unit& unit;
  Walk walk;

  // Fetched only when it is needed, so that a fault in the format shows before a missing line.
  std::optional<Line> line{};
  std::int64_t position = 0;  // Columns passed; it may lie beyond the end of a short line.

  // A new record resets only the line and the position; these three settings hold until the
  // statement ends.
  int scale_factor = 0;
  bool blanks_are_zeros = false;
  bool whole_width = false;  // Once the read has moved back, a comma no longer shortens a field.
};

const Line& current_line(Reader& reader) {
  if (!reader.line) reader.line = read_line(reader.unit, reader.walk.statement);
  return *reader.line;
}

// Passes `width` columns and returns what the line has of them.
Field take_columns(Reader& reader, std::int64_t width) {
  const Line& line = current_line(reader);
  // A start beyond the line would make substr throw, so it stops at the end. On a line of 10
  // columns, 5 columns from position 8 give the last 2 as text, and the position becomes 13; the
  // next field is then empty.
  const std::int64_t start = std::min(reader.position, std::ssize(line.text));
  reader.position = std::min(reader.position + width, FARTHEST_POSITION);
  const std::string_view text = std::string_view(line.text).substr(static_cast<std::size_t>(start),
                                                                   static_cast<std::size_t>(width));
  return {text, reader.blanks_are_zeros, reader.walk.statement, line.number, start + 1};
}

Field take_numeric_field(Reader& reader, const FormatItem& descriptor) {
  Field field = take_columns(reader, *descriptor.width);
  if (const std::size_t comma = field.text.find(','); comma != std::string_view::npos) {
    field.text = field.text.substr(0, comma);
    // `first_column` counts from 1, so this sum also passes the comma. With I5 on "12,345" the
    // text is "12" and the position 1 + 2 = 3, where the next field begins with the 3.
    if (!reader.whole_width) reader.position = field.first_column + std::ssize(field.text);
  }
  return field;
}

void move_back(Reader& reader, std::int64_t columns) {
  reader.position = std::max<std::int64_t>(reader.position - columns, 0);
  reader.whole_width = true;
}

void tab_to(Reader& reader, std::int64_t column) {
  // T10 at position 4 gives 9 - 4 = 5 columns forward, to position 9, so the next field begins in
  // column 10. T3 from there gives 2 - 9 = -7, a move back to position 2.
  const std::int64_t distance = column - 1 - reader.position;
  if (distance >= 0) {
    take_columns(reader, distance);
  } else {
    move_back(reader, -distance);
  }
}

void end_record(Reader& reader) {
  // Fetches the line if nothing has been taken from it yet. Without this, the slash in "(/,I5)"
  // would not pass a line.
  current_line(reader);
  reader.line.reset();
  reader.position = 0;
}

void carry_out(Reader& reader, const FormatItem& item) {
  switch (item.kind) {
    case Kind::literal:
      // This also stops a literal after the last value, since finish_walk carries out items up to
      // the next data descriptor, colon or end.
      fail_at(reader.walk, item, Code::literal_in_read,
              "a literal cannot be read; skip its columns with nX");
    case Kind::skip:
      take_columns(reader, item.number);
      break;
    case Kind::tab:
      tab_to(reader, item.number);
      break;
    case Kind::tab_left:
      move_back(reader, item.number);
      break;
    case Kind::record_end:
      end_record(reader);
      break;
    case Kind::scale_factor:
      reader.scale_factor = item.number;
      break;
    case Kind::blanks_ignored:
    case Kind::blanks_as_zeros:
      reader.blanks_are_zeros = item.kind == Kind::blanks_as_zeros;
      break;
    default:
      break;
  }
}

// A and Z serve a value of any type, by filling the bytes that hold it.
bool fills_bytes(const FormatItem& descriptor) {
  return descriptor.kind == Kind::text || descriptor.kind == Kind::hexadecimal;
}

void read_bytes(Reader& reader, const FormatItem& descriptor, std::span<char> bytes) {
  const auto size = static_cast<int>(bytes.size());
  if (descriptor.kind == Kind::text) {
    // Without a width, A takes one column for each byte of the target, and Z below takes two.
    const int width = descriptor.width.value_or(size);
    store_text(take_columns(reader, width), static_cast<std::size_t>(width), bytes);
  } else {
    store_hexadecimal(take_columns(reader, descriptor.width.value_or(2 * size)), bytes);
  }
}

// The bytes become the number as they are, without conversion. For a 4-byte int, Z8 on 0000000A
// gives the bytes 00 00 00 0A, which a little-endian processor needs in reverse to make 10.
template <typename Number>
Number read_number_from_bytes(Reader& reader, const FormatItem& descriptor) {
  std::array<char, sizeof(Number)> bytes{};
  read_bytes(reader, descriptor, bytes);
  // Hexadecimal digits run from the most significant byte, however the processor stores it.
  if (descriptor.kind == Kind::hexadecimal && std::endian::native == std::endian::little) {
    std::ranges::reverse(bytes);
  }
  return std::bit_cast<Number>(bytes);
}

void read_into(Reader& reader, int* whole) {
  const FormatItem& descriptor = next_descriptor(reader.walk, ValueType::whole);
  if (fills_bytes(descriptor)) {
    *whole = read_number_from_bytes<int>(reader, descriptor);
    return;
  }
  if (descriptor.kind != Kind::whole) fail_mismatch(reader.walk, descriptor, ValueType::whole);
  *whole = whole_value(take_numeric_field(reader, descriptor));
}

void read_into(Reader& reader, float* real) {
  const FormatItem& descriptor = next_descriptor(reader.walk, ValueType::real);
  if (fills_bytes(descriptor)) {
    *real = read_number_from_bytes<float>(reader, descriptor);
    return;
  }
  const Field field = take_numeric_field(reader, descriptor);
  if (descriptor.kind != Kind::real) fail_mismatch(reader.walk, descriptor, ValueType::real);
  *real = real_value(field, descriptor.digits, reader.scale_factor);
}

void read_into(Reader& reader, std::span<char> text) {
  const FormatItem& descriptor = next_descriptor(reader.walk, ValueType::text);
  if (!fills_bytes(descriptor)) fail_mismatch(reader.walk, descriptor, ValueType::text);
  read_bytes(reader, descriptor, text);
}

// Uses one descriptor for each number, whereas a span of char goes to the overload above and is
// filled by a single descriptor.
template <typename Number>
void read_into(Reader& reader, std::span<Number> numbers) {
  for (Number& number : numbers) read_into(reader, &number);
}

}  // namespace

void read_record(Unit& unit, std::string_view format, std::initializer_list<Target> targets,
                 int source_line) {
  // The callback keeps a reference to `reader`, so the Reader must stay where it is. Naming it
  // inside its own initializer works because nothing calls the callback until the walk begins.
  Reader reader{unit,
                {{"READ", unit.name, source_line},
                 compile_format(format),
                 [&reader](const FormatItem& item) { carry_out(reader, item); }}};
  for (const Target& target : targets) {
    std::visit([&](auto place) { read_into(reader, place); }, target);
  }
  finish_walk(reader.walk);
}

}  // namespace vorkane
