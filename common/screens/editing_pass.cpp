/*
 * Draws the fixed frame of an editing screen, then runs the menu service on a record list's own
 * lines. The service tables carry state both ways: two entries are zeroed before the call and the
 * exit request is read after it. A pass ends either in an EndProgram exception or in a recount of
 * the list.
 */
#include "common/screens/editing_pass.h"

#include <algorithm>
#include <string>

#include "common/control.h"
#include "platform/record_editor/record_editor.h"

namespace common {
namespace {

const std::string kDash(1, static_cast<char>(196));

constexpr int kMinimumLinesInUse = 11;

}  // namespace

void draw_editing_screen(platform::Pc& pc, const RecordKind& kind) {
  platform::TextScreen& screen = pc.screen;
  screen.set_colour(7, 0);
  screen.clear();
  int row = 2;
  // Four header lines fill rows 2 to 5; a fifth would land on row 6 and be overwritten by the
  // rule.
  for (const std::string& line : kind.header_lines) screen.fast_print(row++, 1, line);
  screen.fast_print(6, 1, std::string(80, static_cast<char>(223)));
  screen.set_colour(0, 7);
  for (const FieldTriple& field : kind.fields) {
    screen.locate(kEditingRow, field.column);
    screen.print(std::string(static_cast<std::size_t>(field.width), ' '));
  }
  screen.set_colour(7, 0);
  screen.fast_print(18, 1, std::string(80, static_cast<char>(220)));
  screen.fast_print(20, 1, "                 Record Number       in Editing Window");
  screen.fast_print(22, 1,
                    "          [F1] " + kDash + " ExitDOS [F3] " + kDash + " DupLine [F5] " +
                        kDash + " AddLine [PgUp]");
  screen.fast_print(
      24, 1,
      "          [F2] " + kDash + " EndEdit [F4] " + kDash + " Help    [F6] - DelLine [PgDn]");
}

void run_editing_pass(platform::Pc& pc, RecordList& records, ServiceTables& tables,
                      std::string_view title) {
  draw_editing_screen(pc, records.kind());
  // Printed after the frame, because drawing the frame clears the screen.
  if (!title.empty()) pc.screen.fast_print(1, 5, title);
  tables.format_table.back() = 0;
  // Zeroed first, so that a 1 found after the call was set during it.
  tables.exit_request() = 0;
  // One line beyond the records, but at least 11: 4 records give 11, 25 give 26.
  int lines_in_use = std::max(records.count() + 1, kMinimumLinesInUse);
  platform::menu_service(
      pc, platform::MenuServiceCall{records.line_array(), records.limit() + 1, lines_in_use,
                                    tables.format_table, tables.position_table});
  // Leaving skips the recount below.
  if (tables.exit_request() == 1) throw EndProgram{};
  records.recount(lines_in_use);
}

}  // namespace common
