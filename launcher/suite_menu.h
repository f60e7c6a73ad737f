#pragma once

#include <optional>
#include <string>

#include "launcher/console.h"
#include "launcher/exchange_commands.h"
#include "launcher/program_starter.h"
#include "launcher/suite_programs.h"
#include "platform/pc.h"

namespace launcher {

// The suite's menu for one job: the three programs, the job check, the export to CSV files and
// the import from them, the analysis, and "0" to quit. A program that is not built is shown as not
// available and cannot be chosen.
class SuiteMenu {
 public:
  SuiteMenu(std::string job_path, int option_digit, ProgramStarter& programs)
      : job_path_(std::move(job_path)), option_digit_(option_digit), programs_(programs) {}

  // The menu until "0", or until the launcher is asked to stop while a program runs. The
  // console is given back before each program starts and opened again when it ends; a
  // refusal or a failed program is told on the next showing.
  int run(const OpenConsole& open_console);

  // One showing: keys until "0" (none) or a program that is there. "4" checks the job and
  // shows the list through the report frame, then the menu again; "5" exports the job's
  // record lists to CSV files beside it and "6", once the user has said yes, imports them,
  // each showing what was written or refused on the report frame's screen page.
  std::optional<SuiteProgram> choose(platform::Pc& pc);

 private:
  void draw(platform::Pc& pc) const;
  void show_notice(platform::Pc& pc) const;
  void check_job(platform::Pc& pc);
  // "7": the job analysed, its report through the report frame (BRIDGE.RES on the disk), or
  // the reasons it cannot be analysed on the screen.
  void analyse_job(platform::Pc& pc);
  void exchange(platform::Pc& pc, Exchange direction);
  // Leaves in the notice what went wrong. Returns the signal that asked the launcher to stop
  // meanwhile, or 0.
  int start(SuiteProgram program);

  std::string job_path_;
  int option_digit_;
  ProgramStarter& programs_;
  std::string notice_;
};

}  // namespace launcher
