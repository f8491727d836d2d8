#include "analysis/dialogue.h"

#include "analysis/io/console.h"
#include "analysis/io/text.h"
#include "analysis/records/read.h"
#include "analysis/records/write.h"
#include "analysis/tables.h"

namespace vorkane {
namespace {

constexpr std::size_t LONGEST_ANSWER = TEXT_LENGTH;
constexpr std::size_t LONGEST_SUBSTITUTE = TEXT_LENGTH - 1;  // For a name that was left blank.

FileName cut_to(std::size_t length, std::string_view name) {
  return {std::string(name.substr(0, length)), name.size() > length && name[length] != ' '};
}

bool is_missing(const FileName& name) { return !name.was_cut && trimmed(name.text).empty(); }

FileName ask_name(std::string_view prompt, std::string_view line_after = "  ") {
  std::string answer(LONGEST_ANSWER + 1, ' ');  // One more, to see whether the name goes on.
  write_record(console_unit(), "(A)", {prompt});
  read_record(console_unit(), "(A)", {std::span(answer)});
  write_record(console_unit(), "(A)", {line_after});
  return cut_to(LONGEST_ANSWER, answer);
}

FileName substitute_name(int number, std::span<const std::string_view>& arguments) {
  FileName name;
  if (arguments.empty()) {
    end_open_line();
  } else {
    name = cut_to(LONGEST_SUBSTITUTE, arguments.front());
    arguments = arguments.subspan(1);
  }
  const std::string prompt = "File name missing or blank - please enter file name\r\nUNIT " +
                             std::to_string(number) + "? ";
  while (is_missing(name)) name = cut_to(LONGEST_SUBSTITUTE, ask_operator(prompt));
  return name;
}

}  // namespace

FileNames ask_file_names() {
  FileNames names;
  names.CTLFILE = ask_name(" Please give the first input file name");
  names.FOCFILE = ask_name(" Please give the focal group item data file name");
  names.REFFILE = ask_name(" Please give the ref. group item data file name");
  names.THEFILE = ask_name(" Please give the focal group theta file name", " ");
  names.OUTFILE = ask_name(" Please give the output file name");

  Unit& console = console_unit();
  write_record(console, "(' First input file name: ',A)", {names.CTLFILE.text});
  write_record(console, "(' Focal group item data file name: ',A)", {names.FOCFILE.text});
  write_record(console, "(' Reference group item data file name: ',A)", {names.REFFILE.text});
  write_record(console, "(' Focal group theta file name: ',A)", {names.THEFILE.text});
  write_record(console, "(' Output file name: ',A)", {names.OUTFILE.text});
  return names;
}

Files open_files(const FileNames& names, std::span<const std::string_view> arguments) {
  const auto open = [&](int number, const FileName& answer, Direction direction) -> Unit& {
    const FileName name = is_missing(answer) ? substitute_name(number, arguments) : answer;
    const std::string path(trimmed(name.text));
    if (name.was_cut) {
      fail({"OPEN", path, __LINE__}, Code::bad_name,
           "the name is longer than " + std::to_string(name.text.size()) +
               " characters; give a shorter one");
    }
    return open_unit(number, path, direction);
  };
  return {.control = open(5, names.CTLFILE, Direction::input),
          .focal = open(6, names.FOCFILE, Direction::input),
          .reference = open(7, names.REFFILE, Direction::input),
          .theta = open(8, names.THEFILE, Direction::input),
          .report = open(9, names.OUTFILE, Direction::output)};
}

}  // namespace vorkane
