/*
 * Finds the suite's executables in the launcher's own folder and hands them to run_program.
 */
#include "launcher/program_starter.h"

#include <unistd.h>

#include <system_error>

namespace launcher {

std::filesystem::path InstalledPrograms::launcher_folder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path InstalledPrograms::executable(SuiteProgram program) const {
  return folder_ / program_entry(program).executable;
}

bool InstalledPrograms::available(SuiteProgram program) const {
  // launcher_folder() gives an empty folder when the link cannot be read; without this test the
  // bare name would be looked up in the current folder.
  if (folder_.empty()) return false;
  std::filesystem::path path = executable(program);
  std::error_code error;
  // access() alone would also pass a folder, whose execute bit means it can be entered.
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

RunResult InstalledPrograms::start(SuiteProgram program, const LaunchRequest& request) {
  return run_program(executable(program), request);
}

}  // namespace launcher
