#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "briskan/load_cases.h"
#include "common/launch_block.h"
#include "common/screens/fit_notices.h"
#include "jobcheck/finding.h"
#include "quendol/property_file.h"
#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/mesh_records.h"

namespace jobcheck {

// A record of a file and the file line it begins on: "node 3" on line 4.
struct RecordPlace {
  std::string kind;  // "node", "member", "property record", "load case 2, member load"
  int number;
  int line;
  std::string program_kind;  // as the program's reader names it: "Node", "Case 2 member load"
  std::string label() const { return kind + " " + std::to_string(number); }
};

// The records of one kind in a file, numbered from 1, and the file line each begins on.
struct RecordRun {
  std::string kind;          // "node", "member", "property record", "load case 2, member load"
  std::string program_kind;  // as the program's reader names it: "Node", "Case 2 member load"
  std::vector<int> lines;    // entry n - 1 for record n; 0 for a number it does not hold
};

enum class FileState { read, missing, unreadable };

// How one of the job's files was read: the reader's own messages, and whether its records
// can be checked.
struct FileReading {
  std::string name;  // the data file: "PORTAL.MSH"
  FileState state = FileState::read;
  std::vector<Finding> problems;
  std::vector<RecordRun> runs;  // every record read, kind after kind in file order

  bool usable() const { return state == FileState::read; }
  // The line record number of that kind begins on; 0 when it has none.
  int line_of(std::string_view kind, int number) const;
  // Record number of the kind as the program's reader names it, when the file has it.
  std::optional<RecordPlace> program_place(std::string_view program_kind, int number) const;
  // The file's first record, when it has any.
  std::optional<RecordPlace> first_place() const;
};

struct MeshReading {
  FileReading file;
  tarvelo::MeshRecords mesh;
};

struct LoadReading {
  FileReading file;
  briskan::LoadCaseSet cases;
};

// "load case 2, node load" and "load case 2, member load".
std::string node_load_kind(int load_case);
std::string member_load_kind(int load_case);

struct PropertyReading {
  FileReading file;
  quendol::PropertyRecords records;
};

// A value that no text of its field's width could keep, as a finding at the line its record
// begins on: "node 3: 1000 stored as 999 to fit its field".
Finding fit_finding(const FileReading& file, const common::FitNotices::Note& note);

// Each file read by its program's own reader, in the job's folder, as the program does at
// start-up with the block the suite menu would give it, but with nobody to answer: a file
// that is missing or cannot be read gives up at once. Nothing is written.
MeshReading read_mesh(const std::filesystem::path& folder, const common::LaunchBlock& block);
LoadReading read_loads(const std::filesystem::path& folder, const common::LaunchBlock& block);
PropertyReading read_properties(const std::filesystem::path& folder,
                                const common::LaunchBlock& block);

// A job's three files, each read as above.
struct JobReadings {
  MeshReading mesh;
  LoadReading loads;
  PropertyReading properties;
};
JobReadings read_job(const std::filesystem::path& folder, const common::LaunchBlock& block);

}  // namespace jobcheck
