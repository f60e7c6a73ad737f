#include "jobcheck/job_files.h"

#include <algorithm>
#include <functional>

#include "briskan/briskan.h"
#include "briskan/load_file.h"
#include "common/control.h"
#include "common/error_handler.h"
#include "common/screens/fit_notices.h"
#include "common/text/blanks.h"
#include "jobcheck/unattended_pc.h"
#include "platform/failure.h"
#include "quendol/quendol.h"
#include "tarvelo/mesh/tarvelo_traits.h"

namespace jobcheck {
namespace {

// A file that ends early or a count that is no number stops on the line last read; any
// other failure on the line after it, or on none when nothing was read. The disk's own words
// for it, when it had any, say more than the code's.
Finding failure_finding(const std::string& name, const common::UnattendedFailure& failed,
                        int lines_read, const std::string& detail) {
  bool on_last = failed.code == platform::failure::kInputPastEnd ||
                 failed.code == platform::failure::kTypeMismatch;
  int line = on_last ? lines_read : lines_read == 0 ? 0 : lines_read + 1;
  std::string words = detail.empty() ? std::string(platform::failure_words(failed.code)) : detail;
  return Finding{Severity::unreadable, name, line,
                 "cannot be read: " + words + " (failure " + std::to_string(failed.code) +
                     " at step " + std::to_string(failed.step) + ")"};
}

// Runs a reader of the program on an unattended PC, in the program's frame, and takes down
// how it went; where the records are is for fill_runs to say once the reading is over.
FileReading read_with(const std::filesystem::path& folder, const common::LaunchBlock& block,
                      const common::ProgramTraits& traits,
                      const std::function<void(common::ProgramFrame&)>& read,
                      const std::function<void(FileReading&)>& fill_runs) {
  UnattendedPc machine(folder);
  common::ProgramFrame frame(machine.pc(), traits);
  frame.start_up(block);
  frame.errors().run_unattended();
  // What the reader held for its user on its way, and the number of the last line it had
  // read when it did.
  struct HeldNotice {
    std::string text;
    int line;
  };
  std::vector<HeldNotice> held;
  frame.messages().on_hold = [&](std::string_view text) {
    std::string shown(common::without_blanks_around(text.substr(0, 80)));
    if (!shown.empty()) held.push_back(HeldNotice{std::move(shown), machine.lines_read()});
  };
  FileReading file;
  file.name = frame.data_file_name();
  Severity notices = Severity::fault;
  int refused_at = 0;  // the line the reader's refusal named
  try {
    read(frame);
  } catch (const common::FileRefused& refused) {
    file.state = FileState::unreadable;
    notices = Severity::unreadable;
    refused_at = refused.line;
  } catch (const common::UnattendedFailure& failed) {
    if (failed.code == platform::failure::kFileNotFound && machine.lines_read() == 0) {
      file.state = FileState::missing;
      file.problems.push_back(Finding{Severity::unreadable, file.name, 0, "the file is missing"});
    } else {
      file.state = FileState::unreadable;
      file.problems.push_back(
          failure_finding(file.name, failed, machine.lines_read(), machine.take_failure_detail()));
    }
  } catch (const common::EndProgram&) {
    // The reader refused the file with a held notice, which says why.
    file.state = FileState::unreadable;
    notices = Severity::unreadable;
  }
  fill_runs(file);
  // What the reader told on its way, by line, before the failure that ended it.
  std::vector<Finding> told;
  for (const std::string& notice : machine.disk_notices()) {
    told.push_back(Finding{Severity::note, file.name, 0, notice});
  }
  // The refusal is the last notice held, and it names the line at fault, which its reader may
  // have read past to find that the line does not fit.
  if (refused_at > 0 && !held.empty()) held.back().line = refused_at;
  for (const HeldNotice& notice : held) {
    told.push_back(Finding{notices, file.name, notice.line, notice.text});
  }
  for (const common::FitNotices::Note& note : frame.messages().fit_notices.notes()) {
    told.push_back(fit_finding(file, note));
  }
  std::stable_sort(told.begin(), told.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  file.problems.insert(file.problems.begin(), told.begin(), told.end());
  return file;
}

void add_run(FileReading& file, std::string kind, std::string program_kind,
             std::vector<int>& lines) {
  file.runs.push_back(RecordRun{std::move(kind), std::move(program_kind), std::move(lines)});
}

RecordPlace place_in(const RecordRun& run, int number) {
  return RecordPlace{run.kind, number, run.lines[static_cast<std::size_t>(number - 1)],
                     run.program_kind};
}

// A record's line is 1 or more; 0 marks a number the run passes over.
bool holds(const RecordRun& run, int number) {
  return number >= 1 && static_cast<std::size_t>(number) <= run.lines.size() &&
         run.lines[static_cast<std::size_t>(number - 1)] != 0;
}

}  // namespace

Finding fit_finding(const FileReading& file, const common::FitNotices::Note& note) {
  std::string change = note.value + " stored as " + note.stored + " to fit its field";
  if (std::optional<RecordPlace> place = file.program_place(note.kind, note.record_number)) {
    return Finding{Severity::fault, file.name, place->line, place->label() + ": " + change};
  }
  return Finding{Severity::fault, file.name, 0,
                 note.kind + " record " + std::to_string(note.record_number) + ": " + change};
}

int FileReading::line_of(std::string_view kind, int number) const {
  for (const RecordRun& run : runs) {
    if (run.kind == kind && holds(run, number)) return place_in(run, number).line;
  }
  return 0;
}

std::optional<RecordPlace> FileReading::program_place(std::string_view program_kind,
                                                      int number) const {
  for (const RecordRun& run : runs) {
    if (run.program_kind == program_kind && holds(run, number)) return place_in(run, number);
  }
  return std::nullopt;
}

std::optional<RecordPlace> FileReading::first_place() const {
  for (const RecordRun& run : runs) {
    if (holds(run, 1)) return place_in(run, 1);
  }
  return std::nullopt;
}

MeshReading read_mesh(const std::filesystem::path& folder, const common::LaunchBlock& block) {
  MeshReading reading;
  tarvelo::MeshFileLines lines;
  reading.file = read_with(
      folder, block, tarvelo::tarvelo_traits(),
      [&](common::ProgramFrame& frame) { read_mesh_file(frame, reading.mesh, &lines); },
      [&](FileReading& file) {
        add_run(file, "node", "Node", lines.nodes);
        add_run(file, "member", "Member", lines.members);
      });
  return reading;
}

std::string node_load_kind(int load_case) {
  return "load case " + std::to_string(load_case) + ", node load";
}

std::string member_load_kind(int load_case) {
  return "load case " + std::to_string(load_case) + ", member load";
}

LoadReading read_loads(const std::filesystem::path& folder, const common::LaunchBlock& block) {
  LoadReading reading;
  briskan::LoadFileLines lines;
  reading.file = read_with(
      folder, block, briskan::briskan_traits(),
      [&](common::ProgramFrame& frame) { read_load_file(frame, reading.cases, &lines); },
      [&](FileReading& file) {
        for (int c = 1; c <= briskan::kCaseLimit; ++c) {
          std::size_t slot = static_cast<std::size_t>(c - 1);
          std::string in_case = briskan::case_words(c);
          add_run(file, node_load_kind(c), in_case + "node load", lines.node_loads[slot]);
          add_run(file, member_load_kind(c), in_case + "member load", lines.member_loads[slot]);
        }
      });
  return reading;
}

PropertyReading read_properties(const std::filesystem::path& folder,
                                const common::LaunchBlock& block) {
  PropertyReading reading;
  std::vector<int> lines;
  reading.file = read_with(
      folder, block, quendol::quendol_traits(),
      [&](common::ProgramFrame& frame) { read_property_file(frame, reading.records, &lines); },
      [&](FileReading& file) { add_run(file, "property record", "Property", lines); });
  return reading;
}

JobReadings read_job(const std::filesystem::path& folder, const common::LaunchBlock& block) {
  return JobReadings{read_mesh(folder, block), read_loads(folder, block),
                     read_properties(folder, block)};
}

}  // namespace jobcheck
