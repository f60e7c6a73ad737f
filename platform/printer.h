#pragma once

#include <string_view>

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
};

// The system print queue, through the lp command. The command is started with an argument
// vector, never through a shell, and its own output is kept off the screen.
class PrintQueue : public Printer {
 public:
  Failure ready() override;
  Failure print(std::string_view job) override;
};

}  // namespace platform
