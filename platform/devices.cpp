#include "platform/devices.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// The screen as a text stream: written at the cursor like any screen output. A line end, a
// lone carriage return and a lone line feed each move to the start of the next row.
class ScreenStream : public OutputChannel {
 public:
  explicit ScreenStream(TextScreen& screen) : screen_(screen) {}
  Failure write(std::string_view bytes) override {
    for (char c : bytes) {
      if (c == '\n' && after_return_) {
        after_return_ = false;
        continue;
      }
      after_return_ = c == '\r';
      if (c == '\r' || c == '\n') {
        screen_.line_end();
      } else {
        screen_.print(std::string_view(&c, 1));
      }
    }
    return failure::kNone;
  }
  Failure close() override { return failure::kNone; }

 private:
  TextScreen& screen_;
  bool after_return_ = false;
};

// An 80-column printer: a full row starts a new one before more text comes, so that every
// record line takes exactly one printed row. The job goes to the printer when closed.
class PrinterStream : public OutputChannel {
 public:
  explicit PrinterStream(Printer& printer) : printer_(printer) {}
  Failure write(std::string_view bytes) override {
    for (char c : bytes) {
      if (c == '\r' || c == '\n') {
        column_ = 0;
      } else {
        if (column_ == 80) {
          job_ += "\r\n";
          column_ = 0;
        }
        ++column_;
      }
      job_.push_back(c);
    }
    return failure::kNone;
  }
  Failure close() override {
    if (column_ > 0) {
      job_ += "\r\n";
      column_ = 0;
    }
    if (job_.empty()) return failure::kNone;
    Failure failed = printer_.print(job_);
    if (failed == failure::kNone) job_.clear();
    return failed;
  }

 private:
  Printer& printer_;
  std::string job_;
  int column_ = 0;
};

}  // namespace

bool Devices::is_printer(std::string_view name) {
  return same_name(name, "LPT1:");
}
bool Devices::is_screen(std::string_view name) {
  return same_name(name, "SCRN:");
}

std::string Devices::take_failure_detail() {
  std::string said = printer_.take_failure_detail();
  return said.empty() ? files_.take_failure_detail() : said;
}

Failure Devices::open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) {
  if (is_printer(name) || is_screen(name)) return failure::kBadFileMode;
  return files_.open_input(name, channel);
}

Failure Devices::open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) {
  if (is_screen(name)) {
    channel = std::make_unique<ScreenStream>(screen_);
    return failure::kNone;
  }
  if (is_printer(name)) {
    if (Failure failed = printer_.ready()) return failed;
    channel = std::make_unique<PrinterStream>(printer_);
    return failure::kNone;
  }
  return files_.open_output(name, channel);
}

}  // namespace platform
