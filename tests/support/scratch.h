// Runs the real program in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace vorkane {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

inline constexpr std::string_view ANSWERS =
    "control.txt\nfocal.txt\nreference.txt\ntheta.txt\nreport.txt\n";

// The test works in a new folder that holds a small valid study and its answers.txt.
class Scratch : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::filesystem::path folder;
};

// Puts the folder's study back as it was, and removes its report.
void write_small_study();

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view text);

// `text` with the first `from` replaced.
std::string replaced(std::string_view text, std::string_view from, std::string_view to);
void edit_file(const std::filesystem::path& path, std::string_view from, std::string_view to);

// Runs a shell command that can call the project's programs by name. File permissions bind it even
// when the tests run as root.
Outcome run(const std::string& command = "vorkane <answers.txt");
Outcome run_with_answers(std::string_view answers, const std::string& arguments = "");

// Status 1 and exactly one diagnostic, with this heading after its location and `words` in its
// message.
testing::AssertionResult fails_with(const Outcome& outcome, const std::string& heading,
                                    std::string_view words = "");

testing::AssertionResult contains(std::string_view text, std::string_view part);

}  // namespace vorkane
