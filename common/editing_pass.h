#pragma once

#include <string_view>
#include <vector>

#include "common/record_kind.h"
#include "common/record_line.h"
#include "platform/pc.h"

namespace common {

// One call into the record editor for a record kind's line array.
struct EditingPass {
  const RecordKind& kind;
  ServiceTables& tables;
  std::vector<RecordLine>& lines;
  int count;                    // records before the edit
  int limit;                    // the record limit; the editor gets limit + 1 as its line limit
  std::string_view title = {};  // a line of the program's own at row 1, column 5
};

// Clears the screen and draws the editing screen: the header lines at rows 2 to 5, the rules
// at rows 6 and 18, the reverse field bars at row 12, the record-number line and the key
// legend.
void draw_editing_screen(platform::Pc& pc, const RecordKind& kind);

// Draws the editing screen, calls the record editor and returns the new record count: the
// last line that is not blank. Ends the program when the user asked to leave.
int run_editing_pass(platform::Pc& pc, const EditingPass& pass);

}  // namespace common
