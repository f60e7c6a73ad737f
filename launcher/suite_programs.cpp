/*
 * Keeps the one table of the suite's programs and finds an entry by its program or its name.
 */
#include "launcher/suite_programs.h"

namespace launcher {
namespace {

constexpr ProgramEntry kPrograms[] = {
    {SuiteProgram::tarvelo, "TARVELO", "tarvelo", '1', "nodes and members"},
    {SuiteProgram::briskan, "BRISKAN", "briskan", '2', "load cases"},
    {SuiteProgram::quendol, "QUENDOL", "quendol", '3', "member properties"},
};

// Folds only a to z, so the result does not depend on the locale.
char folded(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (folded(a[i]) != folded(b[i])) return false;
  }
  return true;
}

}  // namespace

std::span<const ProgramEntry> suite_programs() {
  // The table is static, so the span and the references into it stay valid throughout the run.
  return kPrograms;
}

const ProgramEntry& program_entry(SuiteProgram program) {
  for (const ProgramEntry& entry : kPrograms) {
    if (entry.program == program) return entry;
  }
  // Each enumerator has a row, so only a value outside the enum gets here; the reference returned
  // is valid even then.
  return kPrograms[0];
}

std::optional<SuiteProgram> find_program(std::string_view name) {
  for (const ProgramEntry& entry : kPrograms) {
    if (same_name(entry.name, name)) return entry.program;
  }
  return std::nullopt;
}

}  // namespace launcher
