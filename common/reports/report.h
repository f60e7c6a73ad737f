#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/error_handler.h"
#include "common/record_kind.h"
#include "common/record_line.h"
#include "common/record_list.h"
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

// A section's header lines: the header lines of the kind's editing screen, then the line
// after them, when not empty.
std::vector<std::string> section_header(const RecordKind& kind, std::string_view after = {});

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
