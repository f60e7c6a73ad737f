#include "common/error_handler.h"

#include <cassert>
#include <string>
#include <vector>

#include "common/control.h"
#include "common/screens/prompts.h"
#include "common/screens/word_rows.h"
#include "common/text/number_text.h"

namespace common {
namespace {

constexpr int kFallbackPromptColumn = 50;

}  // namespace

void ErrorHandler::handle(Failure code, int step) {
  assert(code != platform::failure::kNone);
  if (unattended_) throw UnattendedFailure{code, step};
  pc_.screen.locate(kStatusRow, 1);
  namespace f = platform::failure;
  if (code == f::kDiskNotReady || code == f::kPermissionDenied) {
    disk_prompt();
    return;
  }
  if (code == f::kDeviceTimeout || code == f::kOutOfPaper) {
    printer_prompt();
    return;
  }
  if (code == f::kFileNotFound && step == texts_.data_file_opening_step) {
    messages_.status_line(texts_.new_file_message);
    pc_.screen.locate(kStatusRow, 1);
    pc_.screen.print(texts_.new_file_question);
    bool yes = pc_.keyboard.wait_key().is_yes();
    clear_status_line(pc_);
    if (yes) throw StartNewJob{};
    throw EndProgram{};
  }
  if (code == f::kDiskFull && writing_ > 0) {
    line_prompt(pc_, " Disk FULL!  Put in another disk. Press ENTER key to continue...");
    clear_status_line(pc_);
    throw RestartWrite{};
  }
  report(code, step);
}

// Why goes on the rows above the prompt, with the way out of a step that no retry may get
// through: a file the user may never write, a report no printer takes.
void ErrorHandler::prompt_with_way_out(const std::string& said, std::string_view prompt) {
  std::vector<std::string> rows =
      reason_rows(said, "Esc: back to the main menu", platform::TextScreen::kColumns - 1);
  int first = kStatusRow - static_cast<int>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    fast_print(pc_, first + static_cast<int>(i), 1, rows[i]);
  }
  pc_.screen.locate(kStatusRow, 1);
  bool again = line_prompt_or_escape(pc_, prompt);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    fast_print(pc_, first + static_cast<int>(i), 1, std::string(rows[i].size(), ' '));
  }
  clear_status_line(pc_);
  if (!again) throw BackToMainMenu{};
}

void ErrorHandler::disk_prompt() {
  std::string said = pc_.disk.take_failure_detail();
  if (said.empty()) said = "The disk does not let the file be written or read.";
  prompt_with_way_out(said, " Check DISK drive & write PROTECT!  Press ENTER key to continue...");
}

void ErrorHandler::printer_prompt() {
  std::string said = pc_.disk.take_failure_detail();
  if (said.empty()) said = "The printer did not take the report.";
  prompt_with_way_out(said, " Check printer for POWER & PAPER!  Press ENTER key to continue...");
}

void ErrorHandler::report(Failure code, int step) {
  std::string words = pc_.disk.take_failure_detail();
  if (words.empty()) words = platform::status_line_words(code);
  pc_.screen.print_line(" ERROR:#" + plain_print(code) + "recovery at line" + plain_print(step) +
                        "NOT provided!");
  // Beside the code, left of the prompt, the failure in words.
  fast_print(pc_, kStatusRow, 1, words.substr(0, kFallbackPromptColumn - 2));
  pc_.screen.locate(kStatusRow, kFallbackPromptColumn);
  line_prompt(pc_, "Press ENTER key to continue...");
  clear_status_line(pc_);
  throw GoToFinishDialog{};
}

}  // namespace common
