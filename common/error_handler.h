#pragma once

#include <string>
#include <string_view>

#include "common/control.h"
#include "common/screens/messages.h"
#include "platform/failure.h"
#include "platform/pc.h"

namespace common {

using platform::Failure;

// How one program's handler differs from the others'.
struct ErrorHandlerTexts {
  std::string_view new_file_question;  // "Do you want to continue? Y/N "
  int new_file_message;                // the code of "... is a NEW file!"
  int data_file_opening_step;          // the step that opens the data file for reading
};

// A failure met while nobody is at the keyboard to answer the handler's prompts: the step
// gives up at once. Caught by whoever read the files so (the job check).
struct UnattendedFailure {
  Failure code;
  int step;
};

// The one error handler of a program. It retries after the disk and printer prompts, turns
// a missing data file into a new job, restarts a file write after a full disk, and reports
// every other failure with its code and step before the finish dialog. It takes failures from
// its making on: nothing that can fail comes before the first opening of the data file, and
// it is never put out of force, so there is nothing to arm.
class ErrorHandler {
 public:
  ErrorHandler(platform::Pc& pc, MessageRoutine& messages, const ErrorHandlerTexts& texts)
      : pc_(pc), messages_(messages), texts_(texts) {}

  // From now on every failure is thrown as an UnattendedFailure instead of being handled.
  void run_unattended() { unattended_ = true; }

  // Takes a failure of a step (never kNone, which is success). Returns when the step is to try
  // again; otherwise throws RestartWrite, StartNewJob, GoToFinishDialog, BackToMainMenu or
  // EndProgram.
  void handle(Failure code, int step);

  // Carries out an operation until it succeeds, each failure going to the handler.
  template <class Operation>
  void attempt(int step, Operation operation) {
    while (Failure failed = operation()) handle(failed, step);
  }

  // Runs one file-writing step; a full disk starts it again from its beginning.
  template <class Step>
  void write_step(Step step) {
    ++writing_;
    try {
      while (true) {
        try {
          step();
          break;
        } catch (const RestartWrite&) {
        }
      }
    } catch (...) {
      --writing_;
      throw;
    }
    --writing_;
  }

 private:
  void prompt_with_way_out(const std::string& said, std::string_view prompt);
  void disk_prompt();
  void printer_prompt();
  void report(Failure code, int step);

  platform::Pc& pc_;
  MessageRoutine& messages_;
  ErrorHandlerTexts texts_;
  int writing_ = 0;
  bool unattended_ = false;
};

}  // namespace common
