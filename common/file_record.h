#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/data_file_reader.h"
#include "common/messages.h"
#include "common/record_kind.h"
#include "common/record_line.h"

namespace common {

// A text item as a record keeps it: each control character in it (a tab, a line break) a
// blank, as the record editor lets the user type none.
std::string blank_control_characters(std::string text);

// Builds record line number record_number of a kind ("Node") from the items a data file
// holds for it: a number cut from the program's own columns as it stands (blank, or even one
// that reads as no number), any other number in its number text, texts left-justified once
// each control character in them has become a blank. A number that no text of its field's
// width can keep is stored as the nearest one (a node number as 0, which names no node) and
// noted in the message routine's fit notices, so that no value changes unseen.
RecordLine record_from_items(const std::vector<FileItem>& items,
                             const std::vector<FieldTriple>& fields, std::string_view kind,
                             int record_number, MessageRoutine& messages);

}  // namespace common
