#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"
#include "tests/support/key_flow/notation_error.h"

namespace key_flow {

// How a case's machine differs from a plain scripted PC, from its settings file.
struct CaseSettings {
  std::string job = "BRIDGE.JOB";
  int option_digit = 0;
  // The printer: the scripted PC's own tray; the system's print command, which for the case
  // is its own "lp" file; or no print command at all.
  enum class Printer { tray, lp, none } printer = Printer::tray;
  double print_time_limit = platform::PrintQueue::kTimeLimit;
  // A disk of this size of the case's own (a tmpfs, "64k"), or none.
  std::string disk_size;
  bool disk_read_only = false;  // once the files before are on it
};

// A settings file: one setting a line, "#" to the end of a line a comment:
//   job PORTAL.JOB          the job's name in the launch block (BRIDGE.JOB)
//   option 1                the option digit (0)
//   printer lp | none       the case's own lp as the print command, or none at all
//   print-time-limit 0.2    seconds the print command may take (30)
//   disk 64k [read-only]    a disk of that size of its own, made read-only after the files
// Throws NotationError.
CaseSettings read_settings(std::string_view text);

}  // namespace key_flow
