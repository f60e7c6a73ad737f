// A job at every limit, each file read by its program and filed again with "9": the same
// bytes. The file is read with LF line ends, so that only a file written anew has CR LF.
#include <gtest/gtest.h>

#include <memory>

#include "briskan/briskan.h"
#include "quendol/quendol.h"
#include "tarvelo/tarvelo.h"
#include "tests/benchmarks/job_at_limits.h"
#include "tests/support/program_run.h"

namespace {

struct FileAtLimits {
  const char* file;
  std::unique_ptr<common::Program> (*program)(platform::Pc&);
};

template <class Program>
std::unique_ptr<common::Program> make(platform::Pc& pc) {
  return std::make_unique<Program>(pc);
}

TEST(FilesAtTheLimits, ReadAndFiledAgainAreTheSameBytes) {
  const FileAtLimits files[] = {
      {"LIMITS.MSH", make<tarvelo::Tarvelo>},
      {"LIMITS.LDS", make<briskan::Briskan>},
      {"LIMITS.PRP", make<quendol::Quendol>},
  };
  for (const FileAtLimits& file : files) {
    test_support::ProgramRun run;
    benchmarks::write_job_at_limits(run.folder.path());
    std::string before = run.machine.file(file.file);
    ASSERT_FALSE(before.empty()) << file.file;
    std::string lf_only;
    for (char c : before) {
      if (c != '\r') lf_only.push_back(c);
    }
    run.machine.write_file(file.file, lf_only);
    // Option digit 4: "0" ends the program at once.
    run.machine.type("90");
    file.program(run.machine.pc())->run(test_support::launch_block("LIMITS.JOB", 4));
    EXPECT_TRUE(run.machine.script_done()) << file.file;
    EXPECT_EQ(run.machine.file(file.file), before) << file.file;
  }
}

}  // namespace
