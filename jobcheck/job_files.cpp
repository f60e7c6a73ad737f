#include "jobcheck/job_files.h"

#include <cctype>
#include <functional>
#include <optional>

#include "common/control.h"
#include "common/error_handler.h"
#include "jobcheck/failure_words.h"
#include "jobcheck/unattended_pc.h"
#include "quendol/quendol.h"
#include "tarvelo/tarvelo.h"

namespace jobcheck {
namespace {

// A notice about one record, as the readers hold it: "Record  12 - Value ... stored as ...".
struct RecordNotice {
  int number;
  std::string rest;
};

std::optional<RecordNotice> record_notice(std::string_view text) {
  constexpr std::string_view kRecord = "Record ", kDash = " - ";
  if (!text.starts_with(kRecord)) return std::nullopt;
  std::size_t at = text.find_first_not_of(' ', kRecord.size());
  std::size_t digits_end = at;
  while (digits_end < text.size() && std::isdigit(static_cast<unsigned char>(text[digits_end]))) {
    ++digits_end;
  }
  if (at == std::string_view::npos || digits_end == at ||
      text.substr(digits_end, kDash.size()) != kDash || digits_end - at > 4) {
    return std::nullopt;
  }
  return RecordNotice{std::stoi(std::string(text.substr(at, digits_end - at))),
                      std::string(text.substr(digits_end + kDash.size()))};
}

// The record a notice about record number is about: of all records of that number, the last
// that begins on or before the line the reader had reached.
const RecordPlace* noticed_record(const FileReading& file, int number, int line) {
  const RecordPlace* found = nullptr;
  for (const RecordPlace& place : file.places) {
    if (place.number == number && place.line <= line) found = &place;
  }
  return found;
}

Finding notice_finding(const FileReading& file, const HeldNotice& notice, Severity severity) {
  if (std::optional<RecordNotice> about = record_notice(notice.text)) {
    if (const RecordPlace* place = noticed_record(file, about->number, notice.line)) {
      return Finding{severity, file.name, place->line, place->label() + ": " + about->rest};
    }
  }
  return Finding{severity, file.name, notice.line, notice.text};
}

Finding failure_finding(const std::string& name, const common::UnattendedFailure& failed,
                        int lines_read) {
  std::string code =
      " (failure " + std::to_string(failed.code) + " at step " + std::to_string(failed.step) + ")";
  if (lines_read == 0 && failed.code != platform::failure::kInputPastEnd) {
    return Finding{Severity::unreadable, name, 0,
                   "cannot be read: " + failure_words(failed.code) + code};
  }
  // A file that ends early or a count that is no number stops on the line last read; any
  // other failure on the line after it.
  bool on_last = failed.code == platform::failure::kInputPastEnd ||
                 failed.code == platform::failure::kTypeMismatch;
  return Finding{Severity::unreadable, name, on_last ? lines_read : lines_read + 1,
                 "cannot be read: " + failure_words(failed.code) + code};
}

// Runs a reader of the program on an unattended PC and takes down how it went; where the
// records are is for fill_places to say once the reading is over.
template <class Program>
FileReading read_with(const std::filesystem::path& folder, const common::LaunchBlock& block,
                      const std::function<void(common::ProgramFrame&)>& read,
                      const std::function<void(FileReading&)>& fill_places) {
  UnattendedPc machine(folder);
  Program program(machine.pc());
  common::ProgramFrame& frame = program.frame();
  frame.start_up(block);
  frame.errors().run_unattended();
  FileReading file;
  file.name = frame.data_file_name();
  Severity notices = Severity::fault;
  try {
    read(frame);
  } catch (const common::UnattendedFailure& failed) {
    if (failed.code == platform::failure::kFileNotFound && machine.lines_read() == 0) {
      file.state = FileState::missing;
      file.problems.push_back(Finding{Severity::unreadable, file.name, 0, "the file is missing"});
    } else {
      file.state = FileState::unreadable;
      file.problems.push_back(failure_finding(file.name, failed, machine.lines_read()));
    }
  } catch (const common::EndProgram&) {
    // The reader refused the file with a held notice, which says why.
    file.state = FileState::unreadable;
    notices = Severity::unreadable;
  }
  fill_places(file);
  std::vector<Finding> held;
  for (const HeldNotice& notice : machine.take_notices()) {
    held.push_back(notice_finding(file, notice, notices));
  }
  file.problems.insert(file.problems.begin(), held.begin(), held.end());
  return file;
}

void add_places(FileReading& file, const std::string& kind, const std::vector<int>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    file.places.push_back(RecordPlace{kind, static_cast<int>(i) + 1, lines[i]});
  }
}

}  // namespace

int FileReading::line_of(std::string_view kind, int number) const {
  for (const RecordPlace& place : places) {
    if (place.kind == kind && place.number == number) return place.line;
  }
  return 0;
}

MeshReading read_mesh(const std::filesystem::path& folder, const common::LaunchBlock& block) {
  MeshReading reading;
  tarvelo::MeshFileLines lines;
  reading.file = read_with<tarvelo::Tarvelo>(
      folder, block,
      [&](common::ProgramFrame& frame) { read_mesh_file(frame, reading.mesh, &lines); },
      [&](FileReading& file) {
        add_places(file, "node", lines.nodes);
        add_places(file, "member", lines.members);
      });
  return reading;
}

PropertyReading read_properties(const std::filesystem::path& folder,
                                const common::LaunchBlock& block) {
  PropertyReading reading;
  std::vector<int> lines;
  reading.file = read_with<quendol::Quendol>(
      folder, block,
      [&](common::ProgramFrame& frame) { read_property_file(frame, reading.records, &lines); },
      [&](FileReading& file) { add_places(file, "property record", lines); });
  return reading;
}

}  // namespace jobcheck
