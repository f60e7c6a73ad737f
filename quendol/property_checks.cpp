#include "quendol/property_checks.h"

#include "common/checking_pass.h"
#include "quendol/quendol_messages.h"

namespace quendol {
namespace {

std::string name_of(const common::RecordLine& line) {
  return common::field_get(line, kNameColumn, kNameWidth);
}

}  // namespace

std::vector<common::RecordFinding> property_findings(const PropertyRecords& records) {
  std::vector<common::RecordFinding> found;
  for (int i = 1; i <= records.count; ++i) {
    const common::RecordLine& line = records.lines[static_cast<std::size_t>(i)];
    std::string name = name_of(line);
    for (int j = 1; j < i; ++j) {
      if (name_of(records.lines[static_cast<std::size_t>(j)]) == name) {
        found.push_back({message::kTypeAlreadyInFile, i});
        break;
      }
    }
    if (name == std::string(kNameWidth, ' ')) found.push_back({message::kTypeNotDescriptive, i});
    if (common::field_number(line, kYoungsModulusColumn, kYoungsModulusWidth) == 0) {
      found.push_back({message::kYoungsModulusNotDefined, i});
    }
    if (common::field_number(line, kAreaColumn, kAreaWidth) == 0) {
      found.push_back({message::kAreaNotDefined, i});
    }
  }
  return found;
}

void check_properties(common::ProgramFrame& frame, const PropertyRecords& records) {
  common::CheckingPass pass(frame.pc(), frame.messages(), " ##");
  pass.begin("Checking record    out of ## PROP Records", {static_cast<double>(records.count)},
             true);
  pass.list(records.count, property_findings(records));
  pass.end();
}

}  // namespace quendol
