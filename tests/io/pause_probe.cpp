// Pauses between two console lines, with the text of its argument if it has one. No study can make
// the program itself pause.
#include "analysis/records/write.h"
#include "numerics/pause.h"

int main(int argc, char** argv) {
  vorkane::write_record(vorkane::console_unit(), "(' before')");
  vorkane::pause_run(argc > 1 ? argv[1] : "");
  vorkane::write_record(vorkane::console_unit(), "(' after')");
}
