// The start of a run: the operator names five files, and they are opened.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "analysis/io/units.h"

namespace vorkane {

struct FileName {
  std::string text;      // With its blanks.
  bool was_cut = false;  // Then it may name another file than was meant, and is not opened.
};

struct FileNames {
  FileName CTLFILE;
  FileName FOCFILE;
  FileName REFFILE;
  FileName THEFILE;
  FileName OUTFILE;
};

struct Files {
  Unit& control;
  Unit& focal;
  Unit& reference;
  Unit& theta;
  Unit& report;
};

// Asks for the names and echoes them.
FileNames ask_file_names();

// A blank name is replaced by the next of `arguments` or, when none is left, asked for again.
Files open_files(const FileNames& names, std::span<const std::string_view> arguments);

}  // namespace vorkane
