#pragma once

#include <string>
#include <vector>

#include "platform/pc.h"
#include "platform/record_editor/fields.h"
#include "platform/record_editor/history.h"
#include "platform/record_editor/keys.h"

namespace platform::record_editor {

// One run of the editor over the lines of a LineBook, under the editing screen the program
// has drawn: the current line on the field row, the lines around it above and below.
class Session {
 public:
  Session(Pc& pc, LineBook& book, std::vector<Field> fields);

  // Edits until the user ends the edit; true when the user confirmed leaving the program.
  bool run();

 private:
  enum class Outcome { editing, ended, leaving };
  Outcome perform(Command command);
  bool confirm_leaving();
  void show_help();

  bool has_field() const { return !fields_.empty(); }
  const Field& field() const { return fields_[static_cast<std::size_t>(field_)]; }
  int last_field() const { return static_cast<int>(fields_.size()) - 1; }
  bool has_end_stop(int f) const;
  int text_end(int f) const;
  int last_record() const;
  char* field_cells();

  void type(std::uint8_t code);
  void backspace();
  void delete_character();
  void erase(char* cells, int at);
  void changed();

  void leave_field();
  void go_to_field(int f, int offset, bool fresh);
  void go_to_line(int n, int f);
  bool go_down(int f);
  void left();
  void right();
  void home();
  void end();
  void next_field();
  void previous_field();
  void page(int lines);
  void put_in_line(const RecordLine& content, int f);
  void delete_line();
  void take_step(bool forward);
  void refuse();
  // A beep, and why on the status line until the cursor leaves the field.
  void refuse(std::string_view reason);
  // No line after the last one the limit allows, to go down to or to put in.
  void refuse_full_list();
  void clear_reason();

  void draw();
  void draw_record_number();
  void draw_mode();

  Pc& pc_;
  TextScreen& screen_;
  LineBook& book_;
  std::vector<Field> fields_;
  std::string mode_area_;    // what the program had where the mode shows
  std::string status_area_;  // and on the status line, where a refusal says why
  bool reason_shown_ = false;
  int current_ = 1;
  int field_ = 0;
  int offset_ = 0;        // cells into the field; the width is the place after its end
  bool fresh_ = true;     // just moved into the field: typing replaces what it holds
  bool touched_ = false;  // typed into since the cursor came: justified when it goes
  bool insert_ = false;
};

}  // namespace platform::record_editor
