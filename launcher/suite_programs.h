#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace launcher {

enum class SuiteProgram { tarvelo, briskan, quendol };

// What the launcher knows of each program: one table for the menu, the command line and the
// executables.
struct ProgramEntry {
  SuiteProgram program;
  std::string_view name;        // "TARVELO", as the menu shows it
  std::string_view executable;  // "tarvelo", the file beside the launcher
  char menu_key;                // '1'
  std::string_view purpose;     // what the menu says the program edits
};

const ProgramEntry& program_entry(SuiteProgram program);
// In menu order.
std::span<const ProgramEntry> suite_programs();

// The program a name stands for, its letter case ignored.
std::optional<SuiteProgram> find_program(std::string_view name);

}  // namespace launcher
