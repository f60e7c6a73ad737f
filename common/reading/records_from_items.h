#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/reading/item_stream.h"
#include "common/reading/line_items.h"
#include "common/record_list.h"
#include "common/screens/messages.h"

namespace common {

// A text item as a record keeps it: each control character in it (a tab, a line break) a
// blank, as the record editor lets the user type none.
std::string blank_control_characters(std::string text);

// Adds the next record to a list that is not full, from the items a data file holds for it,
// one per field of the list's kind: every number in its number text, whole numbers rounded
// half to even (an item that holds no number, a blank one too, reads as 0), so that the
// record files and reads back as itself; texts left-justified once each control character in
// them has become a blank. A number that no text of its field's width can keep is stored as
// the nearest one (a node number as 0, which names no node) and noted in the message
// routine's fit notices under the kind's name ("Node") and the record's number, so that no
// value changes unseen.
void add_record(RecordList& records, std::span<const FileItem> items, std::string_view kind_name,
                MessageRoutine& messages);

// Records added so, read from the item stream by the layout at the step, until the list holds
// the given number; each must end with a line (ItemStream::end_group). The file line that each
// record begins on goes into file_lines, when given.
void read_records(ItemStream& items, RecordList& records, int given, const FileLayout& layout,
                  int step, std::string_view kind_name, MessageRoutine& messages,
                  std::vector<int>* file_lines);

}  // namespace common
