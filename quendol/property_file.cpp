#include "quendol/property_file.h"

#include <algorithm>
#include <memory>

#include "common/data_file_reader.h"
#include "common/file_record.h"
#include "common/number_reading.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "quendol/property_records.h"
#include "quendol/quendol_messages.h"
#include "quendol/steps.h"

namespace quendol {
namespace {

// The count: the first number of the file. A file that has none where its count belongs is
// damaged, and reading it on would make an empty job of it without a word.
int read_count(common::ProgramFrame& frame, platform::InputChannel& file) {
  std::string line;
  do {
    frame.errors().attempt(step::kReadCount, [&] { return file.read_line(line); });
  } while (common::is_blank_line(line));
  std::optional<double> count = common::count_item(line);
  if (!count) frame.errors().handle(platform::failure::kTypeMismatch, step::kReadCount);
  double whole = common::round_half_even(count.value_or(0));
  return static_cast<int>(std::clamp(whole, -1.0, 32767.0));
}

}  // namespace

void read_property_file(common::ProgramFrame& frame, PropertyRecords& records) {
  common::clear_line_array(records.lines);
  records.count = 0;
  std::unique_ptr<platform::InputChannel> file;
  frame.errors().attempt(step::kOpenPropertyFile,
                         [&] { return frame.pc().disk.open_input(frame.data_file_name(), file); });
  int count = read_count(frame, *file);
  if (count <= 0) return;
  if (count > kPropertyLimit) {
    frame.messages().status_line(message::kTooManyTypes);
    count = kPropertyLimit;
  }
  for (int i = 1; i <= count; ++i) {
    std::string line;
    frame.errors().attempt(step::kReadRecord, [&] { return file->read_line(line); });
    std::vector<common::FileItem> items = common::record_items(line, property_file_layout());
    records.lines[static_cast<std::size_t>(i)] =
        common::record_from_items(items, property_kind().fields, i, frame.messages());
    records.count = i;
  }
}

void write_property_file(common::ProgramFrame& frame, const PropertyRecords& records) {
  platform::Pc& pc = frame.pc();
  pc.screen.clear();
  common::fast_print(pc, 10, 25, "Wait - Writing Data to Disk");
  frame.errors().arm();
  frame.errors().write_step([&] {
    std::unique_ptr<platform::OutputChannel> file;
    frame.errors().attempt(step::kCreatePropertyFile,
                           [&] { return pc.disk.open_output(frame.data_file_name(), file); });
    auto write_line = [&](const std::string& text) {
      std::string bytes = text + "\r\n";
      frame.errors().attempt(step::kWritePropertyFile, [&] { return file->write(bytes); });
    };
    write_line(common::picture_print("##", {static_cast<double>(records.count)}));
    for (int i = 1; i <= records.count; ++i) {
      common::RecordLine line = records.lines[static_cast<std::size_t>(i)];
      line[kCommaColumn - 1] = ',';
      write_line(std::string(common::line_text(line)));
    }
    frame.errors().attempt(step::kClosePropertyFile, [&] { return file->close(); });
  });
}

}  // namespace quendol
