/*
 * Compiles a format's text into a flat list of items in one pass from left to right. The scanner
 * holds the text not yet used; next_item looks at its first character and hands over to the
 * routine for that kind of item, which uses up its own characters and returns the item. Groups
 * stay flat too: their start and end are items, and the scanner counts how many are open. A
 * mistake is thrown as a Fault, which compile_format catches and stores as the last item.
 */
#include "analysis/records/format.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "analysis/io/text.h"

namespace vorkane {
namespace {

// Abandons the item that is being compiled.
struct Fault {
  Code code;
  std::string complaint;
};

// `rest` is a view of the caller's text that shrinks from the front, so the difference in size
// between the two gives the current column. `open_groups` leaves out the format's own outer
// parentheses.
struct Scanner {
  std::string_view rest;
  std::size_t open_groups = 0;
};

// The next character outside a literal, in upper case; NUL at the end of the text.
char peek(Scanner& scanner) {
  // The blanks are dropped for good, so they may stand even inside a number: "F 1 0.4" is F10.4.
  scanner.rest = without_leading(scanner.rest, BLANK_OR_TAB);
  return scanner.rest.empty() ? '\0' : upper_case(scanner.rest.front());
}

char take(Scanner& scanner) {
  const char next = peek(scanner);
  if (!scanner.rest.empty()) scanner.rest.remove_prefix(1);
  return next;
}

bool accept(Scanner& scanner, char wanted) {
  if (peek(scanner) != wanted) return false;
  take(scanner);
  return true;
}

bool next_is_one_of(Scanner& scanner, std::string_view characters) {
  return is_one_of(peek(scanner), characters);
}

std::optional<int> optional_number(Scanner& scanner) {
  if (!next_is_one_of(scanner, DIGITS)) return std::nullopt;
  std::int64_t value = 0;
  while (next_is_one_of(scanner, DIGITS)) {
    value = value * 10 + (take(scanner) - '0');
    // Tested after each digit, so `value` is never more than ten times the limit plus 9 and cannot
    // overflow its 64 bits.
    if (value > std::numeric_limits<int>::max()) {
      throw Fault{Code::number_too_large, "a number is above 2147483647"};
    }
  }
  return static_cast<int>(value);
}

int required_number(Scanner& scanner, const std::string& what) {
  if (const std::optional<int> number = optional_number(scanner)) return *number;
  throw Fault{Code::number_missing, what + " is missing"};
}

// The next `length` characters as they stand.
std::string_view literal_characters(Scanner& scanner, std::size_t length) {
  // Also catches a literal without a closing apostrophe: the search in quoted_literal then gives
  // npos, which is larger than any size.
  if (length > scanner.rest.size()) {
    throw Fault{Code::format_unfinished, "the format ends inside this literal"};
  }
  const std::string_view characters = scanner.rest.substr(0, length);
  scanner.rest.remove_prefix(length);
  return characters;
}

// What follows an opening apostrophe. Two apostrophes stand for one.
FormatItem quoted_literal(Scanner& scanner) {
  FormatItem item{Kind::literal};
  for (;;) {
    item.text += literal_characters(scanner, scanner.rest.find('\''));
    scanner.rest.remove_prefix(1);
    // No blanks are skipped here, so 'A' 'B' is two literals, while 'IT''S' goes round twice and
    // gives IT'S: first IT and one apostrophe, then S.
    if (!scanner.rest.starts_with('\'')) return item;
    item.text += literal_characters(scanner, 1);
  }
}

FormatItem whole_descriptor(Scanner& scanner, int repeat) {
  const int width = required_number(scanner, "the width");
  const int digits = accept(scanner, '.') ? required_number(scanner, "the number of digits") : 0;
  if (digits > width) throw Fault{Code::digits_above_width, "in Iw.m, m may not be above w"};
  return {Kind::whole, repeat, width, digits};
}

FormatItem real_descriptor(Scanner& scanner, int repeat, char letter) {
  const int width = required_number(scanner, "the width");
  if (!accept(scanner, '.')) {
    throw Fault{Code::decimals_missing, "the width needs a point and the decimals, as in F8.4"};
  }
  const int decimals = required_number(scanner, "the number of decimals");
  // The exponent digits must be there but are not kept. After F or D an E begins the next item
  // instead, so F8.4E10.3 is two items.
  if ((letter == 'E' || letter == 'G') && accept(scanner, 'E')) {
    required_number(scanner, "the number of exponent digits");
  }
  return {Kind::real, repeat, width, decimals};
}

FormatItem group_start(Scanner& scanner, int repeat) {
  // The limit is also the size of the array of open groups in Walk, which the walk fills without a
  // check of its own.
  if (++scanner.open_groups > MAX_GROUP_DEPTH) {
    throw Fault{Code::nested_too_deep, "groups are nested more than 16 deep"};
  }
  return {Kind::group_start, repeat};
}

FormatItem closing_parenthesis(Scanner& scanner) {
  // With no group open, this parenthesis closes the format itself. In "(2(I5))" the first one
  // gives group_end and the second end.
  if (scanner.open_groups == 0) return {Kind::end};
  --scanner.open_groups;
  return {Kind::group_end};
}

// The characters that begin an item which may have a repeat count.
constexpr std::string_view REPEATABLE = "IFEDGALZ(";

FormatItem repeatable_item(Scanner& scanner, int repeat) {
  switch (const char letter = take(scanner)) {
    case '(':
      return group_start(scanner, repeat);
    case 'I':
      return whole_descriptor(scanner, repeat);
    case 'A':
      return {Kind::text, repeat, optional_number(scanner)};
    case 'Z':
      return {Kind::hexadecimal, repeat, optional_number(scanner)};
    case 'L':
      return {Kind::logical, repeat, required_number(scanner, "the width")};
    default:
      return real_descriptor(scanner, repeat, letter);
  }
}

FormatItem signed_scale_factor(Scanner& scanner) {
  const int sign = take(scanner) == '-' ? -1 : 1;
  const int size = required_number(scanner, "the number after the sign");
  if (!accept(scanner, 'P')) {
    throw Fault{Code::bad_repeat_count, "only the number before P may have a sign"};
  }
  return {.kind = Kind::scale_factor, .number = sign * size};
}

FormatItem item_after_number(Scanner& scanner, int number) {
  if (accept(scanner, 'P')) return {.kind = Kind::scale_factor, .number = number};
  // Tested after P, because 0P is a valid scale factor. A descriptor with a count of 0 would never
  // be used up in next_descriptor, which compares the count with 1 at the first value.
  if (number == 0) throw Fault{Code::bad_repeat_count, "a count must be at least 1"};
  if (accept(scanner, 'X')) return {.kind = Kind::skip, .number = number};
  if (accept(scanner, 'H')) {
    const auto length = static_cast<std::size_t>(number);
    return {.kind = Kind::literal, .text = std::string(literal_characters(scanner, length))};
  }
  if (next_is_one_of(scanner, REPEATABLE)) return repeatable_item(scanner, number);
  throw Fault{Code::stray_number,
              "a count must be followed by I, F, E, D, G, A, L, Z, X, H, P or a group"};
}

FormatItem tab(Scanner& scanner) {
  Kind kind = Kind::tab;
  if (next_is_one_of(scanner, "LR")) kind = take(scanner) == 'L' ? Kind::tab_left : Kind::skip;
  return {.kind = kind, .number = required_number(scanner, "the number after T, TL or TR")};
}

FormatItem blank_mode(Scanner& scanner) {
  if (accept(scanner, 'N')) return {Kind::blanks_ignored};
  if (accept(scanner, 'Z')) return {Kind::blanks_as_zeros};
  throw Fault{Code::bad_blank_mode, "B must be followed by N or Z"};
}

FormatItem next_item(Scanner& scanner) {
  if (next_is_one_of(scanner, "+-")) return signed_scale_factor(scanner);
  if (const auto number = optional_number(scanner)) return item_after_number(scanner, *number);
  if (next_is_one_of(scanner, REPEATABLE)) return repeatable_item(scanner, 1);
  if (scanner.rest.empty()) {
    throw Fault{Code::format_unfinished, "the format ends before its closing parenthesis"};
  }

  const std::string_view found = scanner.rest.substr(0, 1);
  switch (take(scanner)) {
    case ')':
      return closing_parenthesis(scanner);
    case '\'':
      return quoted_literal(scanner);
    case '/':
      return {Kind::record_end};
    case ':':
      return {Kind::stop_mark};
    case 'T':
      return tab(scanner);
    case 'B':
      return blank_mode(scanner);
    case 'S':
      if (next_is_one_of(scanner, "PS")) take(scanner);
      return {Kind::no_effect};
    case '\\':
    case '$':
      return {Kind::no_effect};
    case 'X':
    case 'H':
    case 'P':
      throw Fault{Code::count_missing, in_quotes(found) + " needs a number before it"};
    default:
      throw Fault{Code::stray_character, in_quotes(found) + " cannot begin an item"};
  }
}

bool holds_data_descriptor(std::span<const FormatItem> items) {
  return std::ranges::any_of(items, is_data_descriptor, &FormatItem::kind);
}

}  // namespace

Format compile_format(std::string_view text) {
  Format format{text};
  Scanner scanner{text};
  std::size_t count = 0;
  std::size_t column = 1;
  std::size_t last_outer_group = 0;
  try {
    if (!accept(scanner, '(')) {
      throw Fault{Code::no_opening_parenthesis, "a format must begin with a parenthesis"};
    }
    for (bool ended = false; !ended; ++count) {
      accept(scanner, ',');
      // Counted from 1 and past any blanks: in "(I5, F8.4)", 5 of 10 characters are left at the F,
      // so its column is 10 - 5 + 1 = 6.
      column = text.size() - without_leading(scanner.rest, BLANK_OR_TAB).size() + 1;
      FormatItem& item = format.items.at(count);
      item = next_item(scanner);
      item.column = column;
      // A depth of 1 right after the start means a group directly inside the format. Without one
      // the index stays 0, the first item.
      if (item.kind == Kind::group_start && scanner.open_groups == 1) last_outer_group = count;
      ended = item.kind == Kind::end;
    }
  } catch (const Fault& fault) {
    // `count` goes up only after an item is complete, so it still points at the one that failed.
    format.items.at(count) = {
        .kind = Kind::fault, .text = fault.complaint, .code = fault.code, .column = column};
  }
  // Without a data descriptor from here on, going back would repeat for ever and serve no value,
  // so the point stays empty. In "(I5,2(1X,F8.4))" the group is item 1 and holds F8.4, so the
  // point is 1; in "(I5,(1X))" there is none.
  if (holds_data_descriptor(std::span(format.items).subspan(last_outer_group))) {
    format.reversion_point = last_outer_group;
  }
  return format;
}

}  // namespace vorkane
