#include "common/writing/data_file_output.h"

#include "common/screens/prompts.h"

namespace common {

DataFileOutput::DataFileOutput(ProgramFrame& frame, const DataFileSteps& steps)
    : errors_(frame.errors()), steps_(steps) {
  errors_.attempt(steps_.open,
                  [&] { return frame.pc().disk.open_output(frame.data_file_name(), file_); });
}

void DataFileOutput::line(std::string_view text) {
  std::string bytes = std::string(text) + "\r\n";
  errors_.attempt(steps_.write, [&] { return file_->write(bytes); });
}

void DataFileOutput::close() {
  errors_.attempt(steps_.close, [&] { return file_->close(); });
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
  frame.errors().arm();
  frame.errors().write_step([&] {
    if (restart == WriteRestart::at_notice) notice();
    DataFileOutput file(frame, steps);
    write_lines(file);
    file.close();
  });
}

}  // namespace common
