#pragma once

#include <filesystem>

#include "launcher/launch_request.h"
#include "launcher/run_program.h"
#include "launcher/suite_programs.h"

namespace launcher {

// Where the suite's programs come from and how one is run.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  virtual bool available(SuiteProgram program) const = 0;
  virtual RunResult start(SuiteProgram program, const LaunchRequest& request) = 0;
};

// The programs built into one folder, each an executable named for it.
class InstalledPrograms : public ProgramStarter {
 public:
  explicit InstalledPrograms(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The folder of the launcher's own executable, where the programs are built beside it.
  static std::filesystem::path launcher_folder();

  bool available(SuiteProgram program) const override;
  RunResult start(SuiteProgram program, const LaunchRequest& request) override;

 private:
  std::filesystem::path executable(SuiteProgram program) const;
  std::filesystem::path folder_;
};

}  // namespace launcher
