/*
 * Gathers the findings in one walk over the records, then hands them to a checking pass to be
 * listed.
 */
#include "quendol/property_checks.h"

#include <string_view>

#include "common/screens/checking_pass.h"
#include "quendol/property_records.h"
#include "quendol/quendol_messages.h"

namespace quendol {

std::vector<common::RecordFinding> property_findings(const common::RecordList& records) {
  std::vector<common::RecordFinding> found;
  auto name_of = [](const common::RecordLine& line) {
    return common::field_get(line, property_field::kName);
  };
  // Indexed by record number, which starts at 1; 0 means that no earlier record has the same name.
  // Of two records sharing a name, only the later one is therefore reported.
  std::vector<int> earlier = records.first_earlier_same_key(name_of);
  for (int i = 1; i <= records.count(); ++i) {
    const common::RecordLine& line = records.record(i);
    // The four tests are independent, so one record can give several findings, kept together in
    // the order of the tests.
    if (earlier[i] != 0) found.push_back({message::kTypeAlreadyInFile, i});
    if (common::field_is_blank(line, property_field::kName)) {
      found.push_back({message::kTypeNotDescriptive, i});
    }
    if (common::field_number(line, property_field::kYoungsModulus) == 0) {
      found.push_back({message::kYoungsModulusNotDefined, i});
    }
    if (common::field_number(line, property_field::kArea) == 0) {
      found.push_back({message::kAreaNotDefined, i});
    }
  }
  return found;
}

void check_properties(common::ProgramFrame& frame, const common::RecordList& records) {
  common::CheckingPass pass(frame.pc(), frame.messages(), " ##");
  // The record count is passed for the ## in the heading; begin comes before list, and end closes
  // the pass.
  pass.begin("Checking record    out of ## PROP Records", {static_cast<double>(records.count())},
             true);
  pass.list(records, property_findings(records));
  pass.end();
}

}  // namespace quendol
