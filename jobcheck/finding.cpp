#include "jobcheck/finding.h"

#include <filesystem>

namespace jobcheck {

std::string finding_text(const Finding& finding, std::string_view folder) {
  std::string text = (std::filesystem::path(folder) / finding.file).string();
  if (finding.line > 0) text.append(":").append(std::to_string(finding.line));
  text += ": ";
  if (finding.severity == Severity::note) text += "note: ";
  return text + finding.message;
}

int exit_status(const std::vector<Finding>& findings) {
  int status = 0;
  for (const Finding& finding : findings) {
    if (finding.severity == Severity::unreadable) return 2;
    if (finding.severity == Severity::fault) status = 1;
  }
  return status;
}

}  // namespace jobcheck
