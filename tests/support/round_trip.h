#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/control.h"
#include "common/program_frame.h"
#include "tests/support/memory_pc.h"
#include "tests/support/program_run.h"

namespace test_support {

// How a reading step ended, as the program goes on from it.
enum class Reading {
  whole,    // the main menu
  damaged,  // reported, then the finish dialog with what was read so far, which "9" files
  ended,    // the program ends and files nothing
};

// Runs a program's reading step; a missing file cannot happen here.
template <class Step>
Reading read_as_the_program_does(Step step) {
  try {
    step();
    return Reading::whole;
  } catch (const common::GoToFinishDialog&) {
    return Reading::damaged;
  } catch (const common::EndProgram&) {
    return Reading::ended;
  }
}

// The frame as a program has it once started on the job JOB.JOB.
inline void start_on_job(common::ProgramFrame& frame) {
  frame.start_up(test_support::launch_block("JOB.JOB"));
}

// A program's frame on a PC in memory, started on the job JOB.JOB: all that its reader and
// writer take of the program. It holds no line arrays, so that one is made for each input at
// little cost and no input is read in a state that another left.
class StartedFrame {
 public:
  explicit StartedFrame(const common::ProgramTraits& traits) : frame_(machine_.pc(), traits) {
    start_on_job(frame_);
  }
  StartedFrame(const StartedFrame&) = delete;
  StartedFrame& operator=(const StartedFrame&) = delete;

  MemoryPc& machine() { return machine_; }
  common::ProgramFrame& frame() { return frame_; }

 private:
  MemoryPc machine_;
  common::ProgramFrame frame_;
};

[[noreturn]] inline void fault(const char* what) {
  std::fprintf(stderr, "round trip: %s\n", what);
  std::abort();
}

// Files the records, reads the file back whole into again, finds the same records there and
// files those as the same bytes: the bytes filed. read(frame, records) and write(frame,
// records) are the program's steps, in its frame; same(a, b) compares two sets of records.
template <class Records, class Read, class Write, class Same>
std::string file_and_read_back(StartedFrame& started, Records& records, Records& again, Read read,
                               Write write, Same same) {
  MemoryPc& machine = started.machine();
  common::ProgramFrame& frame = started.frame();
  const std::string& file_name = frame.data_file_name();
  write(frame, records);
  std::string filed = machine.disk().file(file_name);

  if (read_as_the_program_does([&] { read(frame, again); }) != Reading::whole) {
    fault("the filed records do not read back");
  }
  if (!same(records, again)) fault("the records read back differ");
  write(frame, again);
  if (machine.disk().file(file_name) != filed) fault("filed again, the bytes differ");
  return filed;
}

// A data file's reader and writer on any bytes: whatever the reader makes of them (a damaged
// file as far as it was read), the writer files it so that the reader takes back the same
// records, whole, and files them again as the same bytes (see file_and_read_back).
template <class Records, class Read, class Write, class Same>
void check_round_trip(std::string_view bytes, const common::ProgramTraits& traits, Read read,
                      Write write, Same same) {
  StartedFrame started(traits);
  common::ProgramFrame& frame = started.frame();
  started.machine().disk().put(frame.data_file_name(), std::string(bytes));

  // The records of a program are large line arrays; kept from one input to the next and
  // put back to their start, they are not allocated anew for each.
  static const Records kUnread{};
  static Records first, again;
  first = kUnread;
  again = kUnread;

  if (read_as_the_program_does([&] { read(frame, first); }) == Reading::ended) return;
  file_and_read_back(started, first, again, read, write, same);
}

}  // namespace test_support
