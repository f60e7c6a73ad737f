/*
 * Runs one edit on the caller's lines, then hands back the line count, the exit request and the
 * cursor as it was.
 */
#include "platform/record_editor/record_editor.h"

#include "platform/record_editor/fields.h"
#include "platform/record_editor/history.h"
#include "platform/record_editor/session.h"

namespace platform {

void menu_service(Pc& pc, MenuServiceCall call) {
  using namespace record_editor;
  TextScreen& screen = pc.screen;
  bool cursor_was_visible = screen.cursor_visible();
  int cursor_row = screen.cursor_row();
  int cursor_column = screen.cursor_column();

  LineBook book(call.lines, call.line_limit, call.lines_in_use);
  bool leaving = false;
  // A limit below 2 leaves no line to edit, so no session is opened, but the results are still
  // written.
  if (book.limit() >= 2) {
    Session session(pc, book, fields_from_tables(call.format_table, call.position_table));
    leaving = session.run();
  }
  call.lines_in_use = book.in_use();

  // The exit request is the word after the last field's position.
  std::size_t field_count = 0;
  // Counted in the table itself, since fields_from_tables() may have dropped fields and the exit
  // word's place must not move.
  while (field_count < call.format_table.size() && call.format_table[field_count] != 0) {
    ++field_count;
  }
  if (field_count < call.position_table.size()) {
    call.position_table[field_count] = leaving ? 1 : 0;
  }

  screen.locate(cursor_row, cursor_column);
  screen.set_cursor_visible(cursor_was_visible);
}

}  // namespace platform
