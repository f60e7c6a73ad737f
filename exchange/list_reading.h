#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/cells.h"
#include "exchange/exchange_lists.h"
#include "jobcheck/finding_list.h"

namespace exchange {

// A record of a list as its row gives it.
struct ListRecord {
  int line = 0;                  // of the CSV file, where the row begins
  int load_case = 0;             // in a list of loads, and for a load case
  int number = 0;                // its place in the list, or in its case's list
  std::vector<CellValue> items;  // one per field of the record kind
  int members_weight = 0;        // for a load case
};

struct ListReading {
  std::vector<ListRecord> records;
  jobcheck::FindingList refusals;  // the list cannot be taken when there are any
};

// The records of a list from the bytes of its CSV file, named file in the refusals. The header
// row names the columns, in any order, its case and blanks aside; a column it does not name
// must stay empty. Blank rows at the end go, and so do blank rows of loads and load cases
// anywhere, since none of those is ever blank; in the other lists a blank row is a record.
// Refused, each on the line its row begins on: a damaged quote, a missing, unknown or twice
// named column, a cell that cannot be its field, a case outside 1 to 8, a load case given
// twice or after a gap, and a record past the limit of its list. The bytes are read a cell at
// a time, and of all that a large file could make large only its longest cell is held, with
// the records of the list, which its limit bounds, and a screenful of refusals.
ListReading read_list(std::string_view bytes, const ExchangeList& list, const std::string& file);

}  // namespace exchange
