#include "exchange/unchanged_numbers.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/text/blanks.h"
#include "common/text/number_reading.h"

namespace exchange {
namespace {

bool same_number(std::string_view now, std::string_view before) {
  return common::is_lone_number(now) && common::is_lone_number(before) &&
         common::read_number(now) == common::read_number(before);
}

}  // namespace

void keep_unchanged_numbers(common::RecordList& records, const common::RecordList& before) {
  int shared = std::min(records.count(), before.count());
  for (int number = 1; number <= shared; ++number) {
    common::RecordLine& line = records.record(number);
    const common::RecordLine& old = before.record(number);
    for (const common::FieldTriple& field : records.kind().fields) {
      if (!field.numeric()) continue;
      std::string_view now = common::without_blanks_around(common::field_get(line, field));
      std::string_view was = common::without_blanks_around(common::field_get(old, field));
      if (now != was && same_number(now, was)) common::field_put(line, was, field);
    }
  }
}

}  // namespace exchange
