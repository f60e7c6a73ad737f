#include "briskan/load_cases.h"

#include <cassert>
#include <utility>

namespace briskan {

std::string_view weight_word(int members_weight) {
  return members_weight != 0 ? "INCLUDED" : "IGNORED ";
}

void LoadCase::clear() {
  node_loads.clear();
  member_loads.clear();
  members_weight = 0;
}

void LoadCaseSet::clear() {
  for (LoadCase& load_case : slots_) load_case.clear();
  case_count_ = 1;
  current_ = 1;
}

void LoadCaseSet::add_case() {
  if (case_count_ < kCaseLimit) ++case_count_;
  current_ = case_count_;
}

void LoadCaseSet::delete_case(int number) {
  assert(case_count_ > 1 && number >= 1 && number <= case_count_);
  bool was_last = number == case_count_;
  --case_count_;
  current_ = was_last ? 1 : number;
  for (int j = number; j <= case_count_; ++j) std::swap(slot(j), slot(j + 1));
  slot(case_count_ + 1).clear();
}

std::vector<int> LoadCaseSet::drop_empty_cases() {
  std::vector<int> dropped;
  int number = 1;
  for (int was = 1; number <= case_count_; ++was) {
    if (!slot(number).has_records() && case_count_ > 1) {
      delete_case(number);
      dropped.push_back(was);
    } else {
      ++number;
    }
  }
  return dropped;
}

}  // namespace briskan
