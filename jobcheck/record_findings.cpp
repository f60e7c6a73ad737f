#include "jobcheck/record_findings.h"

#include <string>

namespace jobcheck {

void add_record_findings(std::vector<Finding>& findings, const FileReading& file,
                         std::string_view kind, const common::MessageTable& messages,
                         const std::vector<common::RecordFinding>& found) {
  for (const common::RecordFinding& record : found) {
    std::string label = std::string(kind) + " " + std::to_string(record.record);
    findings.push_back(Finding{Severity::fault, file.name, file.line_of(kind, record.record),
                               label + ": " + std::string(messages.record_text(record.code))});
  }
}

}  // namespace jobcheck
