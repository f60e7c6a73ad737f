#include "common/error_handler.h"

#include "common/control.h"
#include "common/number_text.h"
#include "common/prompts.h"

namespace common {

void ErrorHandler::handle(Failure code, int step) {
  if (unattended_) throw UnattendedFailure{code, step};
  pc_.screen.locate(kStatusRow, 1);
  namespace f = platform::failure;
  if (code == f::kDiskNotReady || code == f::kPermissionDenied) {
    line_prompt(pc_, " Check DISK drive & write PROTECT!  Press ENTER key to continue...");
    clear_status_line(pc_);
    return;
  }
  if (code == f::kDeviceTimeout || code == f::kOutOfPaper) {
    line_prompt(pc_, " Check printer for POWER & PAPER!  Press ENTER key to continue...");
    clear_status_line(pc_);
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

void ErrorHandler::report(Failure code, int step) {
  pc_.screen.print_line(" ERROR:#" + plain_print(code) + "recovery at line" + plain_print(step) +
                        "NOT provided!");
  pc_.screen.locate(kStatusRow, 50);
  line_prompt(pc_, "Press ENTER key to continue...");
  clear_status_line(pc_);
  throw GoToFinishDialog{};
}

}  // namespace common
