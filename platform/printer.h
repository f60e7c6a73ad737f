#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/failure.h"

namespace platform {

// The printer behind "LPT1:". A report reaches it as one print job.
class Printer {
 public:
  virtual ~Printer() = default;
  // Whether there is a printer at all: code 68 when there is none.
  virtual Failure ready() = 0;
  // Code 24 when the printer does not take the job; it may be offered again.
  virtual Failure print(std::string_view job) = 0;
  // What the printer said about its last failure, in one line, or nothing; said once.
  virtual std::string take_failure_detail() { return std::move(detail_); }

 protected:
  std::string detail_;
};

// The system print queue, through the lp command. The command is started with an argument
// vector, never through a shell; what it writes is kept off the screen, and its last line
// is the failure's detail. A command that has not finished within the time limit is
// stopped, and the job counts as not taken.
class PrintQueue : public Printer {
 public:
  static constexpr double kTimeLimit = 30.0;
  explicit PrintQueue(double time_limit = kTimeLimit) : time_limit_(time_limit) {}
  Failure ready() override;
  Failure print(std::string_view job) override;

 private:
  double time_limit_;
};

}  // namespace platform
