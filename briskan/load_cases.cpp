#include "briskan/load_cases.h"

#include <utility>

namespace briskan {

std::string_view weight_word(int members_weight) {
  return members_weight != 0 ? "INCLUDED" : "IGNORED ";
}

void LoadCaseSet::clear() {
  for (LoadCase& load_case : slots_) load_case = LoadCase{};
  case_count_ = 1;
  current_ = 1;
}

void LoadCaseSet::add_case() {
  if (case_count_ < kCaseLimit) ++case_count_;
  current_ = case_count_;
}

void LoadCaseSet::delete_case(int number) {
  bool was_last = number == case_count_;
  --case_count_;
  current_ = was_last ? 1 : number;
  for (int j = number; j <= case_count_; ++j) slot(j) = std::move(slot(j + 1));
  slot(case_count_ + 1) = LoadCase{};
}

void LoadCaseSet::drop_empty_cases() {
  int number = 1;
  while (number <= case_count_) {
    if (!slot(number).has_records() && case_count_ > 1) {
      delete_case(number);
    } else {
      ++number;
    }
  }
}

}  // namespace briskan
