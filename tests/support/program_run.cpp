/*
 * Builds a launch block and the texts that program tests compare with, so that blanks and line
 * ends come out as the programs write them.
 */
#include "tests/support/program_run.h"

namespace test_support {

common::LaunchBlock launch_block(const std::string& job_name, int option_digit) {
  // The digit gets a blank in front: option 3 becomes " 3".
  std::string option_text = std::string(" ").append(std::to_string(option_digit));
  return *common::LaunchBlock::build(option_text, job_name);
}

std::string ProgramRun::trimmed_row(int row_number) const {
  std::string text = row(row_number);
  // On a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string dos_lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string without_trailing_blanks(const std::string& bytes) {
  std::string cut;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    // A last line without CR LF runs to the end of the bytes, and gets a CR LF below like the
    // others.
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    cut += line.erase(line.find_last_not_of(' ') + 1) + "\r\n";
    at = end + 2;
  }
  return cut;
}

std::string line80(const std::string& text) {
  std::string line = text;
  line.resize(80, ' ');
  return line;
}

}  // namespace test_support
