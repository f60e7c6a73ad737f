// The mesh file reader on any bytes: it must neither crash nor hang, and what it reads and
// files must read back and file again as the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tarvelo/tarvelo.h"
#include "tests/support/program_run.h"

namespace {

// Read the file, file it with "9", end. ENTER answers a failure report, N the finish
// dialog after it; at the main menu both only draw it again.
std::string read_and_file(const std::string& bytes) {
  test_support::ProgramRun run;
  run.machine.write_file("JOB.MSH", bytes);
  run.machine.type("\rN90Y");
  tarvelo::Tarvelo program(run.machine.pc());
  program.run(test_support::launch_block("JOB.JOB"));
  return run.machine.file("JOB.MSH");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 32768) return 0;
  std::string filed = read_and_file(std::string(reinterpret_cast<const char*>(data), size));
  if (read_and_file(filed) != filed) std::abort();
  return 0;
}
