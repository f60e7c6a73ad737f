#include "exchange/unchanged_numbers.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/number_reading.h"

namespace exchange {
namespace {

std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool same_number(const std::string& now, const std::string& before) {
  return common::is_lone_number(now) && common::is_lone_number(before) &&
         common::read_number(now) == common::read_number(before);
}

}  // namespace

void keep_unchanged_numbers(std::vector<common::RecordLine>& lines, int count,
                            const std::vector<common::RecordLine>& before, int before_count,
                            const common::RecordKind& kind) {
  int shared = std::min({count, before_count, static_cast<int>(lines.size()) - 1,
                         static_cast<int>(before.size()) - 1});
  for (int record = 1; record <= shared; ++record) {
    common::RecordLine& line = lines[static_cast<std::size_t>(record)];
    const common::RecordLine& old = before[static_cast<std::size_t>(record)];
    for (const common::FieldTriple& field : kind.fields) {
      if (!field.numeric()) continue;
      std::string now = trimmed(common::field_get(line, field.column, field.width));
      std::string was = trimmed(common::field_get(old, field.column, field.width));
      if (now != was && same_number(now, was)) {
        common::field_put(line, was, field.column, field.width, true);
      }
    }
  }
}

}  // namespace exchange
