#include "common/writing/joined_fields.h"

#include <algorithm>

namespace common {

RecordLine filed_line(RecordLine line, const std::vector<FieldTriple>& fields) {
  for (const FieldTriple& field : fields) {
    if (!field.numeric()) continue;
    std::string_view text = field_get(line, field);
    // Most fields stand so already: blanks before the number and none after its start.
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || text.find(' ', first) == std::string_view::npos) {
      continue;
    }
    char closed_up[80];
    char* end = std::remove_copy(text.begin(), text.end(), closed_up, ' ');
    field_put(line, std::string_view(closed_up, static_cast<std::size_t>(end - closed_up)), field);
  }
  return line;
}

void append_joined_fields(std::string& text, const RecordLine& line,
                          const std::vector<FieldTriple>& fields) {
  RecordLine filed = filed_line(line, fields);
  std::size_t start = text.size();
  for (const FieldTriple& field : fields) {
    if (text.size() > start) text.push_back(' ');
    text.append(field_get(filed, field));
  }
}

}  // namespace common
