#include "common/reports/report.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "common/screens/prompts.h"
#include "platform/disk.h"

namespace common {
namespace {

const std::string kHyphens(28, '-');
constexpr std::size_t kPrintZone = 14;
constexpr int kRecordsPerPage = 16;
constexpr std::string_view kContinuePrompt = " Press ENTER key to continue...";
constexpr std::string_view kReturnPrompt = " Press ENTER key to return...";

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

void ReportWriter::open() {
  channel_.reset();
  errors_.attempt(steps_.open, [&] { return pc_.disk.open_output(output_.name, channel_); });
}

void ReportWriter::close() {
  errors_.attempt(steps_.close, [&] { return channel_->close(); });
  channel_.reset();
}

void ReportWriter::write(std::string_view bytes) {
  errors_.attempt(steps_.write, [&] { return channel_->write(bytes); });
}

void ReportWriter::line(std::string_view text) {
  write(std::string(text) + "\r\n");
}

void ReportWriter::record(const RecordLine& record) {
  if (output_.destination == Destination::disk) {
    line(line_text(record));
  } else {
    write(line_text(record));
  }
}

void ReportWriter::title_block(std::string_view title, std::string_view data_file_name) {
  line(kHyphens);
  std::string named(title);
  named.resize((named.size() / kPrintZone + 1) * kPrintZone, ' ');
  line(named + std::string(data_file_name));
  line(kHyphens);
  line("\n");
}

// A line prompt at row 25, column 1.
void status_line_prompt(platform::Pc& pc, std::string_view prompt) {
  pc.screen.locate(kStatusRow, 1);
  line_prompt(pc, prompt);
}

// "Print to:" with d) Disk, p) Printer, s) Screen; asks until one of them is chosen. Disk and
// printer show "Wait - Writing Data to " and the output name.
ReportOutput choose_destination(platform::Pc& pc, std::string_view base_name,
                                std::string_view letters) {
  while (true) {
    pc.screen.clear();
    fast_print(pc, 7, 28, "Print to:");
    fast_print(pc, 10, 30, "d) Disk");
    fast_print(pc, 12, 30, "p) Printer");
    fast_print(pc, 14, 30, "s) Screen");
    fast_print(pc, 17, 22, "Option Letter? ");
    int choice = pc.keyboard.wait_key().folded();
    if (choice != 'D' && choice != 'P' && choice != 'S') continue;
    pc.screen.clear();
    if (choice == 'S') return screen_output();
    ReportOutput output =
        choice == 'D'
            ? ReportOutput{Destination::disk, std::string(base_name) + std::string(letters)}
            : ReportOutput{Destination::printer, "LPT1:"};
    fast_print(pc, 10, 25, "Wait - Writing Data to " + output.name);
    return output;
  }
}

// The list's records, 16 to a page on the screen: each page on a cleared screen under its
// page header, and " Press ENTER key to continue..." after a full page that more follow.
void write_record_pages(ReportWriter& writer, const std::function<void()>& page_header,
                        const RecordList& records) {
  int count = records.count();
  for (int first = 1; first <= count; first += kRecordsPerPage) {
    if (writer.to_screen()) {
      writer.pc().screen.clear();
      page_header();
    }
    int last = std::min(first + kRecordsPerPage - 1, count);
    for (int n = first; n <= last; ++n) writer.record(records.record(n));
    if (writer.to_screen() && last < count) status_line_prompt(writer.pc(), kContinuePrompt);
  }
}

void write_section(ReportWriter& writer, std::string_view data_file_name,
                   const ReportSection& section) {
  auto header = [&] {
    for (const std::string& line : section.header_lines) writer.line(line);
  };
  if (!writer.to_screen()) {
    writer.title_block(section.title, data_file_name);
    if (!section.file_lead.empty()) writer.line(section.file_lead);
    header();
  }
  write_record_pages(
      writer,
      [&] {
        if (!section.screen_lead.empty()) writer.line(section.screen_lead);
        header();
      },
      section.records);
}

}  // namespace

std::vector<std::string> section_header(const RecordKind& kind, std::string_view after) {
  std::vector<std::string> lines(kind.header_lines.begin(), kind.header_lines.end());
  if (!after.empty()) lines.emplace_back(after);
  return lines;
}

ReportOutput screen_output() {
  return ReportOutput{Destination::screen, "scrn:"};
}

void run_report(platform::Pc& pc, ErrorHandler& errors, std::string_view base_name,
                const Report& report) {
  write_report(pc, errors, choose_destination(pc, base_name, report.letters), report);
}

void write_report(platform::Pc& pc, ErrorHandler& errors, const ReportOutput& output,
                  const Report& report) {
  errors.write_step([&] {
    ReportWriter writer(pc, errors, output, report.steps);
    writer.open();
    for (std::size_t s = 0; s < report.sections.size(); ++s) {
      if (s > 0 && writer.to_screen()) status_line_prompt(pc, kContinuePrompt);
      write_section(writer, report.data_file_name, report.sections[s]);
    }
    if (writer.to_screen()) status_line_prompt(pc, kReturnPrompt);
    writer.close();
  });
}

}  // namespace common
