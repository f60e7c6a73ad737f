#include "common/writing/data_file_output.h"

#include "common/screens/prompts.h"
#include "common/writing/joined_fields.h"

namespace common {

DataFileOutput::DataFileOutput(ProgramFrame& frame, const DataFileSteps& steps)
    : errors_(frame.errors()), steps_(steps) {
  platform::Disk& disk = frame.pc().disk;
  errors_.attempt(steps_.open, [&] { return disk.open_output(frame.data_file_name(), file_); });
  // What the disk did or found as it opened the file, told as when the file is read: a new
  // file that a killed save left under its spare name, say.
  for (const std::string& notice : disk.take_notices()) frame.messages().held_notice(notice);
}

void DataFileOutput::line(std::string_view text) {
  bytes_.append(text).append("\r\n");
}

void DataFileOutput::joined_fields(const RecordLine& record,
                                   const std::vector<FieldTriple>& fields) {
  append_joined_fields(bytes_, record, fields);
  bytes_.append("\r\n");
}

void DataFileOutput::joined_records(const RecordList& records) {
  for (const RecordLine& record : records.records()) joined_fields(record, records.kind().fields);
}

void DataFileOutput::close() {
  errors_.attempt(steps_.write, [&] { return file_->write(bytes_); });
  errors_.attempt(steps_.close, [&] { return file_->close(); });
}

std::size_t file_lines_size(const RecordList& records, const FileLayout& layout) {
  return (layout.line_length() + 2) * records.records().size();
}

void write_data_file(ProgramFrame& frame, const DataFileSteps& steps,
                     const std::function<void(DataFileOutput&)>& write_lines,
                     WriteRestart restart) {
  platform::Pc& pc = frame.pc();
  auto notice = [&] {
    pc.screen.clear();
    fast_print(pc, 10, 25, "Wait - Writing Data to Disk");
  };
  if (restart == WriteRestart::at_opening) notice();
  frame.errors().write_step([&] {
    if (restart == WriteRestart::at_notice) notice();
    DataFileOutput file(frame, steps);
    write_lines(file);
    file.close();
  });
}

}  // namespace common
