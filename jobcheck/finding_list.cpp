#include "jobcheck/finding_list.h"

namespace jobcheck {

bool Screenful::shows(const Finding& finding) {
  if (finding.line == 0) return true;
  if (on_lines_ < kScreenfulOfFindings) {
    ++on_lines_;
    return true;
  }
  ++left_out_;
  return false;
}

void FindingList::push_back(Finding finding) {
  ++counts_[static_cast<std::size_t>(finding.severity)];
  if (screenful_.shows(finding)) shown_.push_back(std::move(finding));
}

void FindingList::append(const std::vector<Finding>& findings) {
  for (const Finding& finding : findings) push_back(finding);
}

void FindingList::append(const FindingList& findings) {
  for (const Finding& finding : findings.shown_) {
    if (screenful_.shows(finding)) shown_.push_back(finding);
  }
  screenful_.leave_out(findings.left_out());
  for (std::size_t s = 0; s < counts_.size(); ++s) counts_[s] += findings.counts_[s];
}

std::string left_out_text(std::size_t count) {
  return "and " + std::to_string(count) + " more";
}

std::vector<std::string> finding_texts(const FindingList& findings, std::string_view folder) {
  std::vector<std::string> texts;
  for (const Finding& finding : findings) texts.push_back(finding_text(finding, folder));
  if (findings.left_out() > 0) texts.push_back(left_out_text(findings.left_out()));
  return texts;
}

int exit_status(const FindingList& findings) {
  if (findings.count(Severity::unreadable) > 0) return 2;
  return findings.count(Severity::fault) > 0 ? 1 : 0;
}

}  // namespace jobcheck
