#include "analysis/result_csv.h"

#include <charconv>

#include "exchange/csv_table.h"
#include "platform/failure.h"
#include "platform/files/file_disk.h"
#include "platform/files/staged_disk.h"

namespace analysis {
namespace {

std::vector<std::string> row(std::vector<std::string> first, const Six& values) {
  for (double value : values) first.push_back(csv_number(value));
  return first;
}

}  // namespace

std::string csv_number(double value) {
  if (value == 0) return "0";
  char text[32];
  std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::vector<std::pair<std::string, std::string>> result_csv_files(const JobAnalysis& analysis) {
  const FrameModel& model = analysis.model;
  std::string displacements =
      exchange::csv_line({"case", "node", "ux", "uy", "uz", "rx", "ry", "rz"});
  std::string reactions = exchange::csv_line({"case", "node", "fx", "fy", "fz", "mx", "my", "mz"});
  std::string forces =
      exchange::csv_line({"case", "member", "end", "N", "Vy", "Vz", "T", "My", "Mz"});
  for (const CaseResult& result : analysis.results) {
    std::string number = std::to_string(result.number);
    for (std::size_t n = 0; n < model.nodes.size(); ++n) {
      std::string node = std::to_string(model.nodes[n].number);
      displacements += exchange::csv_line(row({number, node}, result.displacements[n]));
      if (model.nodes[n].supported()) {
        reactions += exchange::csv_line(row({number, node}, result.reactions[n]));
      }
    }
    for (std::size_t m = 0; m < model.members.size(); ++m) {
      std::string member = std::to_string(model.members[m].at.record);
      forces += exchange::csv_line(row({number, member, "begin"}, result.member_forces[m][0]));
      forces += exchange::csv_line(row({number, member, "end"}, result.member_forces[m][1]));
    }
  }
  return {{"displacements.csv", displacements},
          {"reactions.csv", reactions},
          {"member_forces.csv", forces}};
}

CsvFiles write_result_csv(const JobAnalysis& analysis, const std::filesystem::path& folder) {
  platform::FileDisk files(folder);
  platform::StagedDisk disk(files);
  CsvFiles outcome;
  for (const auto& [name, bytes] : result_csv_files(analysis)) {
    if (platform::Failure failed = disk.write_whole(name, bytes)) {
      outcome.failed = name;
      outcome.failure = std::string(platform::written_failure_words(failed));
      return outcome;
    }
  }
  platform::StagedDisk::Commit commit = disk.commit();
  outcome.saved = commit.saved;
  outcome.failed = commit.failed;
  if (!commit.failed.empty()) {
    outcome.failure = std::string(platform::written_failure_words(commit.failure));
  }
  return outcome;
}

}  // namespace analysis
