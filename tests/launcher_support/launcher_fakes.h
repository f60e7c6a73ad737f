#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "launcher/console.h"
#include "launcher/program_starter.h"
#include "platform/scripted/scripted_pc.h"

namespace launcher_test {

// A console on a scripted PC that counts how many are open at a time.
class ScriptedConsole : public launcher::Console {
 public:
  ScriptedConsole(platform::scripted::ScriptedPc& machine, int& open)
      : machine_(machine), open_(open) {
    ++open_;
  }
  ~ScriptedConsole() override { --open_; }
  platform::Pc& pc() override { return machine_.pc(); }

 private:
  platform::scripted::ScriptedPc& machine_;
  int& open_;
};

// Programs that are only written down when started.
class FakePrograms : public launcher::ProgramStarter {
 public:
  struct Start {
    launcher::SuiteProgram program;
    launcher::LaunchRequest request;
    int open_consoles;  // at the moment of the start
  };

  bool available(launcher::SuiteProgram program) const override { return built.count(program) > 0; }
  launcher::RunResult start(launcher::SuiteProgram program,
                            const launcher::LaunchRequest& request) override {
    starts.push_back(Start{program, request, open_consoles});
    return result;
  }

  std::set<launcher::SuiteProgram> built{launcher::SuiteProgram::tarvelo,
                                         launcher::SuiteProgram::briskan,
                                         launcher::SuiteProgram::quendol};
  launcher::RunResult result{true, 0, ""};
  std::vector<Start> starts;
  int open_consoles = 0;  // kept up to date by the consoles of console_opener
  int consoles_opened = 0;

  launcher::OpenConsole console_opener(platform::scripted::ScriptedPc& machine) {
    return [this, &machine] {
      ++consoles_opened;
      return std::make_unique<ScriptedConsole>(machine, open_consoles);
    };
  }
};

// The "key value" lines the fake program wrote in its working folder; empty when it did not.
inline std::map<std::string, std::string> fake_program_report(const std::filesystem::path& folder) {
  std::map<std::string, std::string> report;
  std::ifstream in(folder / "fake_program_report.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::size_t blank = line.find(' ');
    report[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  return report;
}

}  // namespace launcher_test
