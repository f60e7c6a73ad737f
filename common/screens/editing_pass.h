#pragma once

#include <string_view>

#include "common/record_kind.h"
#include "common/record_list.h"
#include "platform/pc.h"

namespace common {

// Clears the screen and draws the editing screen: the header lines at rows 2 to 5, the rules
// at rows 6 and 18, the reverse field bars at row 12, the record-number line and the key
// legend.
void draw_editing_screen(platform::Pc& pc, const RecordKind& kind);

// One call into the record editor for a record list: the editing screen drawn, with a line of
// the program's own at row 1, column 5 when a title is given; the editor gets the list's line
// array and limit + 1 as its line limit; the list's count is then its last line that is not
// blank. Ends the program when the user asked to leave.
void run_editing_pass(platform::Pc& pc, RecordList& records, ServiceTables& tables,
                      std::string_view title = {});

}  // namespace common
