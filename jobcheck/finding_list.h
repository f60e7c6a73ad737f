#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "jobcheck/finding.h"

namespace jobcheck {

// How many findings on lines of a file a list shows before it says how many more there are:
// a screenful, with room left on the screen for the lines around the list.
inline constexpr std::size_t kScreenfulOfFindings = 20;

// Which findings one list shows: every finding about a file as a whole (a file has one or two
// of those), and the first screenful of those on lines of a file. The rest are counted.
class Screenful {
 public:
  // Whether the list shows the finding; when it does not, it is counted as left out.
  bool shows(const Finding& finding);
  void leave_out(std::size_t count) { left_out_ += count; }
  std::size_t left_out() const { return left_out_; }

 private:
  std::size_t on_lines_ = 0;
  std::size_t left_out_ = 0;
};

// A list of findings as it is shown, in their order, stopped after a screenful: a file of
// millions of faults costs no more than a screenful of them. What the list sums up to and the
// status it ends with count every finding, shown or left out.
class FindingList {
 public:
  void push_back(Finding finding);
  void append(const std::vector<Finding>& findings);
  // The other list's findings after these; those it left out stay left out.
  void append(const FindingList& findings);

  std::vector<Finding>::const_iterator begin() const { return shown_.begin(); }
  std::vector<Finding>::const_iterator end() const { return shown_.end(); }
  std::size_t left_out() const { return screenful_.left_out(); }
  // Every finding, shown and left out; its begin() and end() walk the shown ones alone.
  std::size_t total() const { return shown_.size() + left_out(); }
  bool empty() const { return total() == 0; }
  std::size_t count(Severity severity) const { return counts_[static_cast<std::size_t>(severity)]; }

 private:
  std::vector<Finding> shown_;
  Screenful screenful_;
  std::array<std::size_t, 3> counts_{};  // by severity
};

// "and 12 more": the last line of a list that was stopped.
std::string left_out_text(std::size_t count);

// The list's lines: each finding shown as finding_text gives it with the folder, and the line
// that says how many were left out, when some were.
std::vector<std::string> finding_texts(const FindingList& findings, std::string_view folder);

// 0 when nothing but notes was found, 2 when a file could not be read, 1 for other faults.
int exit_status(const FindingList& findings);

}  // namespace jobcheck
