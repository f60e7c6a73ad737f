#include "common/writing/joined_fields.h"

namespace common {

RecordLine filed_line(RecordLine line, const std::vector<FieldTriple>& fields) {
  for (const FieldTriple& field : fields) {
    if (!field.numeric()) continue;
    std::string text(field_get(line, field));
    std::erase(text, ' ');
    field_put(line, text, field.column, field.width, true);
  }
  return line;
}

std::string joined_fields(const RecordLine& line, const std::vector<FieldTriple>& fields) {
  RecordLine filed = filed_line(line, fields);
  std::string text;
  for (const FieldTriple& field : fields) {
    if (!text.empty()) text.push_back(' ');
    text += field_get(filed, field);
  }
  return text;
}

}  // namespace common
