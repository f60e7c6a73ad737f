#pragma once

#include <array>
#include <cassert>
#include <string_view>
#include <vector>

#include "briskan/load_records.h"
#include "common/record_list.h"

namespace briskan {

// One load case: its node loads, its member loads and whether the members' own weight is
// part of it. The setting is kept as read from the file; the toggle stores 0 and 1.
struct LoadCase {
  common::RecordList node_loads{node_load_kind(), kNodeLoadLimit};
  common::RecordList member_loads{member_load_kind(), kMemberLoadLimit};
  int members_weight = 0;

  bool has_records() const { return !node_loads.empty() || !member_loads.empty(); }
  // No records, the members' weight ignored.
  void clear();
};

// "INCLUDED" for any setting but 0, else "IGNORED ".
std::string_view weight_word(int members_weight);

// The load cases of the job, numbered 1 to case_count() without gaps, and the one the menu
// works on. The slots after the last case are empty.
class LoadCaseSet {
 public:
  int case_count() const { return case_count_; }
  int current() const { return current_; }
  // Slots 1 to 8.
  LoadCase& slot(int number) { return slots_.at(static_cast<std::size_t>(number - 1)); }
  const LoadCase& slot(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }
  LoadCase& current_case() { return slot(current_); }
  const LoadCase& current_case() const { return slot(current_); }

  // One empty case, the current one.
  void clear();
  // The number of cases as a file gives it, 1 to 8.
  void set_case_count(int count) {
    assert(count >= 1 && count <= kCaseLimit);
    case_count_ = count;
  }
  // One of the cases 1 to case_count().
  void make_current(int number) {
    assert(number >= 1 && number <= case_count_);
    current_ = number;
  }

  // A new empty case after the last, made current; with 8 cases case 8 is made current.
  void add_case();
  // Case number goes, the later cases move down one place, and the slot after the new last
  // case is emptied. The deleted number becomes current, or 1 when it was the last case. The
  // only case never goes: a job has one at least.
  void delete_case(int number);
  // Every case without records goes, unless it is the only case left. The numbers the
  // dropped cases had, in order.
  std::vector<int> drop_empty_cases();

 private:
  std::array<LoadCase, kCaseLimit> slots_;
  int case_count_ = 1;
  int current_ = 1;
};

}  // namespace briskan
