#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "launcher/console.h"
#include "launcher/menu_guard.h"
#include "launcher/program_starter.h"

namespace launcher {

// The launcher from its arguments (those after its own name) to its exit status:
//   JOB [DIGIT]                  the menu, on consoles from open_console
//   --start PROGRAM JOB [DIGIT]  one program, its exit status passed on
//   --check JOB                  the job check's list on output, its status passed on
//   --export JOB [FOLDER]        the job's record lists out to CSV files, what was written on
//                                output
//   --import JOB [FOLDER]        the CSV files back into the job's files, then the job check
//   --reorder JOB [--seconds S] [--write]
//                                the mesh's node order of the smallest bandwidth, on output;
//                                filed with --write
//   --analyze JOB [--case N] [--csv FOLDER]
//                                the job's linear static analysis, its report on output, the
//                                results into CSV files in the folder (--analyse too)
//   --help                       what these are, on output
//   --version                    the suite's version, on output
// Usage faults and refused jobs give status 2, a program that cannot be started 127, and a
// SIGTERM or SIGHUP that came while a program ran 128 + its number once the program ended.
// The menu runs through run_menu when there is one (keep_terminal_for), else in place.
int volmerik(const std::vector<std::string>& arguments, ProgramStarter& programs,
             const OpenConsole& open_console, std::ostream& output, std::ostream& errors,
             const RunMenu& run_menu = {});

}  // namespace launcher
