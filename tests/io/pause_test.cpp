#include <utility>
#include <vector>

#include "tests/support/scratch.h"

namespace vorkane {
namespace {

using Pause = Scratch;

TEST_F(Pause, HasAGenericLineAndGoesOnAtTheEndOfInput) {
  EXPECT_EQ(run("pause_probe").out,
            "before\r\nPause - Please enter a blank line (to continue) or a DOS command.\r\n"
            "\r\nafter");
}

TEST_F(Pause, RunsAReplyOfTwoCharactersOrMore) {
  const std::vector<std::pair<std::string, std::string>> replies_and_outputs{
      {"\necho next line\n", ""},
      {"? \t \n", ""},
      {"echo ran; false\r\n", "ran\n"},
      {"echo " + std::string(130, 'x') + "\n", std::string(122, 'x') + "\n"},
  };
  for (const auto& [reply, output] : replies_and_outputs) {
    write_file("reply.txt", reply);
    const Outcome outcome = run("pause_probe TEXT <reply.txt");
    EXPECT_EQ(outcome.out, "before\r\nTEXT\r\n" + output + "\r\nafter");
    EXPECT_EQ(outcome.err, "");
  }
}

}  // namespace
}  // namespace vorkane
