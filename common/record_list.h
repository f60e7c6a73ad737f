#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>
#include <type_traits>
#include <vector>

#include "common/record_kind.h"
#include "common/record_line.h"

namespace common {

// A record list: the line array of one record kind (line 0 the rule line, then lines 1 to
// limit + 1), how many records it holds and how many it may hold. Records are numbered from 1,
// as the user sees them; each record's line is the one copy of its data.
class RecordList {
 public:
  RecordList(const RecordKind& kind, int limit);

  const RecordKind& kind() const { return *kind_; }
  int count() const { return count_; }
  int limit() const { return limit_; }
  bool empty() const { return count_ == 0; }

  // Record number, 1 to limit + 1 (the line after the last one the editor lets the user fill).
  RecordLine& record(int number) { return lines_.at(static_cast<std::size_t>(number)); }
  const RecordLine& record(int number) const { return lines_.at(static_cast<std::size_t>(number)); }
  // Records 1 to count, in list order.
  std::span<RecordLine> records() { return std::span(lines_).subspan(1, size()); }
  std::span<const RecordLine> records() const { return std::span(lines_).subspan(1, size()); }
  // The whole line array, the rule line first, as the record editor takes it.
  std::span<RecordLine> line_array() { return lines_; }
  std::span<const RecordLine> line_array() const { return lines_; }

  // The list holds records 1 to count, kept within 0 to limit.
  void set_count(int count);
  // The count after the record editor had lines 1 to lines_in_use - 1: the last of them that
  // is not blank.
  void recount(int lines_in_use);
  // No records: the rule line, every other line blank.
  void clear();

  // Two lists hold the same records: of one kind and limit, as many, each line alike. The
  // lines after the last record do not count.
  bool operator==(const RecordList& other) const;

  // For each record, the first record before it whose key is the same as its own, 0 where
  // there is none: entry n for record n (entry 0 is 0). key_of reads a record's key from its
  // line, once for each record; keys are ordered with < and compared with ==, the two
  // agreeing, so that records of one key are found together once the keys are in order.
  template <class KeyOf>
  std::vector<int> first_earlier_same_key(KeyOf key_of) const {
    using Key = std::decay_t<std::invoke_result_t<KeyOf&, const RecordLine&>>;
    std::vector<Key> keys;
    keys.reserve(size());
    for (const RecordLine& line : records()) keys.push_back(std::invoke(key_of, line));
    std::vector<std::size_t> in_order(keys.size());
    std::iota(in_order.begin(), in_order.end(), std::size_t{0});
    std::stable_sort(in_order.begin(), in_order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<int> earlier(size() + 1, 0);
    std::size_t first = 0;  // of the records with the key, in in_order
    for (std::size_t i = 1; i < in_order.size(); ++i) {
      if (!(keys[in_order[i]] == keys[in_order[first]])) {
        first = i;
        continue;
      }
      earlier[in_order[i] + 1] = static_cast<int>(in_order[first]) + 1;
    }
    return earlier;
  }

 private:
  std::size_t size() const { return static_cast<std::size_t>(count_); }

  const RecordKind* kind_;
  int limit_;
  std::vector<RecordLine> lines_;
  int count_ = 0;
};

}  // namespace common
