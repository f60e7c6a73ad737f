#pragma once

#include <string>
#include <vector>

#include "common/launch_block.h"
#include "platform/scripted/scripted_pc.h"
#include "tests/support/temp_folder.h"

namespace test_support {

// The launch block the menu program would hand over for a job and an option digit.
common::LaunchBlock launch_block(const std::string& job_name = "BRIDGE.JOB", int option_digit = 0);

// A scripted PC in a folder of its own, for a whole-program test.
struct ProgramRun {
  TempFolder folder;
  platform::scripted::ScriptedPc machine{folder.path()};

  std::string row(int row) const { return machine.screen().row_text(row); }
  // A row with its trailing blanks removed, for readable expectations.
  std::string trimmed_row(int row) const;
};

// Lines joined with CR LF after each: the bytes of a data file.
std::string dos_lines(const std::vector<std::string>& lines);
// Such bytes with each line's trailing blanks cut, as many text editors save a file.
std::string without_trailing_blanks(const std::string& bytes);

// A field's text in its width: numbers blank-filled on the left, texts on the right.
inline std::string right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
inline std::string left(const std::string& text, std::size_t width) {
  std::string padded = text;
  padded.resize(width, ' ');
  return padded;
}

// A text padded with blanks to 80 characters.
std::string line80(const std::string& text);

}  // namespace test_support
