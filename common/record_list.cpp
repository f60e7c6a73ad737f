#include "common/record_list.h"

#include <algorithm>
#include <cstring>

namespace common {

RecordList::RecordList(const RecordKind& kind, int limit)
    : kind_(&kind), limit_(std::max(limit, 0)), lines_(make_line_array(limit_)) {}

void RecordList::set_count(int count) {
  count_ = std::clamp(count, 0, limit_);
}

void RecordList::recount(int lines_in_use) {
  int line = std::min(lines_in_use - 1, limit_ + 1);
  while (line >= 1 && is_blank(record(line))) --line;
  set_count(line);
}

void RecordList::clear() {
  // The lines stand one after another: blanked in one pass rather than a line at a time.
  static_assert(sizeof(RecordLine) == std::tuple_size_v<RecordLine>);
  std::memset(static_cast<void*>(lines_.data()), ' ', lines_.size() * sizeof(RecordLine));
  lines_[0] = rule_line();
  count_ = 0;
}

bool RecordList::operator==(const RecordList& other) const {
  return kind_ == other.kind_ && limit_ == other.limit_ && count_ == other.count_ &&
         std::ranges::equal(records(), other.records());
}

}  // namespace common
