// The load file reader and writer on any bytes, on memory: the reader must neither crash nor
// hang, and the cases it reads, written and read again, must be the very same cases.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "briskan/briskan.h"
#include "briskan/load_file.h"
#include "common/control.h"
#include "common/error_handler.h"
#include "jobcheck/unattended_pc.h"

namespace {

// A file's bytes as an input channel: lines end at LF, a CR before it is dropped.
class MemoryInput : public platform::InputChannel {
 public:
  explicit MemoryInput(std::string bytes) : bytes_(std::move(bytes)) {}
  platform::Failure read_line(std::string& line) override {
    line.clear();
    if (at_end()) return platform::failure::kInputPastEnd;
    std::size_t end = bytes_.find('\n', at_);
    if (end == std::string::npos) end = bytes_.size();
    line = bytes_.substr(at_, end - at_);
    at_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return platform::failure::kNone;
  }
  bool at_end() override { return at_ >= bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

// The cases the reader takes from the bytes, as the writer's lines; none when it refuses
// the file or fails on it.
std::optional<std::vector<std::string>> read_and_write(const std::string& bytes) {
  // Made once: a program's cases are a few hundred kilobytes of record lines. Nobody is at
  // the keyboard, so a failure ends the reading at once instead of asking for ENTER.
  static jobcheck::UnattendedPc machine("/nonexistent");
  static briskan::Briskan program(machine.pc());
  static briskan::LoadCaseSet cases;
  program.frame().errors().run_unattended();
  program.frame().messages().fit_notices.clear();
  machine.take_notices();
  MemoryInput file(bytes);
  try {
    briskan::read_load_cases(program.frame(), file, cases);
  } catch (const common::EndProgram&) {
    return std::nullopt;
  } catch (const common::UnattendedFailure&) {
    return std::nullopt;
  }
  return briskan::load_file_lines(cases);
}

std::string joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 65536) return 0;
  auto first = read_and_write(std::string(reinterpret_cast<const char*>(data), size));
  if (!first) return 0;
  auto again = read_and_write(joined(*first));
  if (!again || *again != *first) std::abort();
  return 0;
}
