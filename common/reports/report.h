#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/error_handler.h"
#include "common/record_line.h"
#include "common/record_list.h"
#include "platform/disk.h"
#include "platform/pc.h"

namespace common {

enum class Destination { disk, printer, screen };

struct ReportOutput {
  Destination destination;
  std::string name;  // the report file, "LPT1:" or "scrn:"
};

// The step numbers of one report's operations.
struct ReportSteps {
  int open, write, close;
};

// "Print to:" with d) Disk, p) Printer, s) Screen; asks until one of them is chosen. Disk and
// printer show "Wait - Writing Data to " and the output name.
ReportOutput choose_destination(platform::Pc& pc, std::string_view base_name,
                                std::string_view letters);

// A report's output channel, every operation under the error handler.
class ReportWriter {
 public:
  ReportWriter(platform::Pc& pc, ErrorHandler& errors, ReportOutput output, ReportSteps steps)
      : pc_(pc), errors_(errors), output_(std::move(output)), steps_(steps) {}

  bool to_screen() const { return output_.destination == Destination::screen; }
  platform::Pc& pc() { return pc_; }

  void open();
  void close();
  // A text and a line end.
  void line(std::string_view text);
  // A record line: its 80 characters, with a line end only on the disk, since the printer
  // and the screen are 80 columns wide.
  void record(const RecordLine& record);
  // The hyphen line, the title padded to the next 14-column zone with the data file name
  // after it, the hyphen line, and a line holding code 10.
  void title_block(std::string_view title, std::string_view data_file_name);

 private:
  void write(std::string_view bytes);
  platform::Pc& pc_;
  ErrorHandler& errors_;
  ReportOutput output_;
  ReportSteps steps_;
  std::unique_ptr<platform::OutputChannel> channel_;
};

inline constexpr int kRecordsPerPage = 16;
inline constexpr std::string_view kContinuePrompt = " Press ENTER key to continue...";
inline constexpr std::string_view kReturnPrompt = " Press ENTER key to return...";

// A line prompt at row 25, column 1.
void status_line_prompt(platform::Pc& pc, std::string_view prompt);

// The list's records, 16 to a page on the screen: each page on a cleared screen under its
// page header, and " Press ENTER key to continue..." after a full page that more follow.
void write_record_pages(ReportWriter& writer, const std::function<void()>& page_header,
                        const RecordList& records);

// One record list of a report, under its title and its header lines.
struct ReportSection {
  std::string_view title;                 // before the data file name in the title block
  std::vector<std::string> header_lines;  // each written with a line end
  const RecordList& records;
  // A line before the header lines, when not empty: on disk and printer after the title
  // block, and atop every screen page, where it may say more.
  std::string file_lead = {};
  std::string screen_lead = {};
};

// A report of the programs: one section for each record list it prints.
struct Report {
  std::string letters;  // of the disk file: "CAT", "LC2"
  std::string data_file_name;
  std::vector<ReportSection> sections;
  ReportSteps steps;
};

// The report written to its output as one file-writing step: each section's title block and
// header lines on disk and printer, its records, " Press ENTER key to continue..." on the
// screen before each section after the first, and the screen's last prompt; then closing.
void write_report(platform::Pc& pc, ErrorHandler& errors, const ReportOutput& output,
                  const Report& report);

// The destination chooser, then the report written.
void run_report(platform::Pc& pc, ErrorHandler& errors, std::string_view base_name,
                const Report& report);

// The screen as a report's output: its pages, without the chooser.
ReportOutput screen_output();

}  // namespace common
