#include "jobcheck/unattended_pc.h"

#include <stdexcept>

#include "common/reading/data_file_lines.h"

namespace jobcheck {

// The readers ask for no key once their error handler runs unattended; one that did would
// wait for ever.
platform::Key UnattendedPc::wait_key() {
  throw std::logic_error("a key was asked for while the job's files were checked");
}

void UnattendedPc::sleep_until(double moment) {
  if (moment > now_) now_ = moment;
}

platform::Failure UnattendedPc::open_input(const std::string& name,
                                           std::unique_ptr<platform::InputChannel>& channel) {
  lines_read_ = 0;
  std::unique_ptr<platform::InputChannel> file;
  platform::Failure failed = files_.open_input(name, file);
  disk_notices_ = files_.take_notices();
  if (!failed) channel = std::make_unique<common::CountedInput>(std::move(file), lines_read_);
  return failed;
}

std::string UnattendedPc::take_failure_detail() {
  std::string said = writes_ ? writes_->take_failure_detail() : "";
  return said.empty() ? files_.take_failure_detail() : said;
}

// The check writes nothing.
platform::Failure UnattendedPc::open_output(const std::string& name,
                                            std::unique_ptr<platform::OutputChannel>& channel) {
  if (writes_) return writes_->open_output(name, channel);
  return platform::failure::kPermissionDenied;
}

}  // namespace jobcheck
