/*
 * Turns a kind's fields into two parallel word tables, one word per field in field order.
 */
#include "common/record_kind.h"

namespace common {

ServiceTables make_service_tables(const std::vector<FieldTriple>& fields) {
  ServiceTables tables;
  for (const FieldTriple& field : fields) {
    tables.format_table.push_back(
        static_cast<std::uint16_t>(static_cast<int>(field.kind) + 256 * field.width));
    tables.position_table.push_back(static_cast<std::uint16_t>(field.column + 256 * kEditingRow));
  }
  // Added even when there are no fields, so exit_request() has a last word to refer to.
  tables.format_table.push_back(0);
  tables.position_table.push_back(0);
  return tables;
}

}  // namespace common
