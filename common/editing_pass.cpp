/*
 * Draws the screen for editing one kind of record and runs the record editor on its lines. The
 * caller's line array and service tables are handed to the editor directly, and the tables also
 * carry back the user's wish to leave. What the caller gets is a record count worked out afresh
 * from the lines after the edit.
 */
#include "common/editing_pass.h"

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
  for (int i = 0; i < 4; ++i)
    screen.fast_print(2 + i, 1, kind.header_lines[static_cast<std::size_t>(i)]);
  screen.fast_print(6, 1, std::string(80, static_cast<char>(223)));
  // Foreground and background are swapped so that plain blanks show as bars where the fields
  // stand. The normal colours must come back afterwards, or the rules and legend would be drawn
  // reversed too.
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

int run_editing_pass(platform::Pc& pc, const EditingPass& pass) {
  draw_editing_screen(pc, pass.kind);
  // Has to follow the drawing, which clears the screen.
  if (!pass.title.empty()) pc.screen.fast_print(1, 5, pass.title);
  pass.tables.format_table.back() = 0;
  // Cleared before the call, so that a request left from an earlier pass cannot end the program
  // after this one.
  pass.tables.exit_request() = 0;
  // One line more than there are records, but at least 11: 3 records give 11, 25 give 26.
  int lines_in_use = std::max(pass.count + 1, kMinimumLinesInUse);
  platform::menu_service(
      pc, platform::MenuServiceCall{pass.lines, pass.limit + 1, lines_in_use,
                                    pass.tables.format_table, pass.tables.position_table});
  // Leaves by exception, so the caller gets no count and whatever it does after the pass is
  // skipped.
  if (pass.tables.exit_request() == 1) throw EndProgram{};
  return last_record(pass.lines, lines_in_use);
}

}  // namespace common
