#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_layout.h"
#include "common/program_frame.h"
#include "common/record_kind.h"
#include "common/record_line.h"
#include "common/record_list.h"
#include "platform/disk.h"

namespace common {

// The step numbers of a data file's writing.
struct DataFileSteps {
  int open, write, close;
};

// The program's data file opened for writing, each operation under the error handler, what the
// disk did or found as it opened it held on the status line as when the file is read. Its
// lines are gathered into one buffer, which goes to the file in one write as it is closed.
class DataFileOutput {
 public:
  DataFileOutput(ProgramFrame& frame, const DataFileSteps& steps);
  // Room for the bytes of the file, when their number is known.
  void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  // A text and a line end.
  void line(std::string_view text);
  // A record's fields as the file holds them (see filed_line), joined by single blanks, and
  // a line end.
  void joined_fields(const RecordLine& record, const std::vector<FieldTriple>& fields);
  // Each record of a list so, in the list's order, by its kind's fields.
  void joined_records(const RecordList& records);
  // The bytes written, then the file closed.
  void close();

 private:
  ErrorHandler& errors_;
  DataFileSteps steps_;
  std::unique_ptr<platform::OutputChannel> file_;
  std::string bytes_;
};

// The bytes that the lines of a list's records take in a file of the layout, line ends
// included, as the layout's lines are long.
std::size_t file_lines_size(const RecordList& records, const FileLayout& layout);

// Where a full disk starts the data file's write again: at its opening, or at the cleared
// screen with the wait notice before it.
enum class WriteRestart { at_opening, at_notice };

// "Wait - Writing Data to Disk" on a cleared screen, then the data file written as one
// file-writing step: opened, filled by write_lines, closed. A full disk writes it again whole.
void write_data_file(ProgramFrame& frame, const DataFileSteps& steps,
                     const std::function<void(DataFileOutput&)>& write_lines,
                     WriteRestart restart = WriteRestart::at_opening);

}  // namespace common
