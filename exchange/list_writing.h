#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/record_list.h"
#include "exchange/exchange_lists.h"

namespace exchange {

// A list's CSV file as it is written: the header row naming its columns, then a row a record.
class ListWriter {
 public:
  explicit ListWriter(const ExchangeList& list);

  // The records of a record list, each field's cell as the record holds it; in a list of
  // loads, each row with its case's number first.
  void records(const common::RecordList& records, int load_case = 0);
  void row(const std::vector<std::string>& cells);

  const std::string& bytes() const { return bytes_; }
  int rows() const { return rows_; }

 private:
  const ExchangeList& list_;
  std::string bytes_;
  int rows_ = 0;
};

}  // namespace exchange
