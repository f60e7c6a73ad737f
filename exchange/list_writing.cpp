#include "exchange/list_writing.h"

#include "exchange/cells.h"
#include "exchange/csv_table.h"

namespace exchange {

ListWriter::ListWriter(const ExchangeList& list) : list_(list) {
  std::vector<std::string> header;
  for (const Column& column : list.columns) header.emplace_back(column.name);
  bytes_ = csv_line(header);
}

void ListWriter::records(const common::RecordList& records, int load_case) {
  for (const common::RecordLine& line : records.records()) {
    std::vector<std::string> cells;
    for (const Column& column : list_.columns) {
      if (column.field == kCaseColumn) {
        cells.push_back(std::to_string(load_case));
      } else {
        cells.push_back(
            field_cell(line, list_.kind->fields[static_cast<std::size_t>(column.field)]));
      }
    }
    row(cells);
  }
}

void ListWriter::row(const std::vector<std::string>& cells) {
  bytes_ += csv_line(cells);
  ++rows_;
}

}  // namespace exchange
