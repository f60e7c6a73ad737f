#include "platform/record_editor/session.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace platform::record_editor {
namespace {

constexpr int kFieldRow = 12;
constexpr int kWindowTop = 7;
constexpr int kWindowBottom = 17;
constexpr int kNumberRow = 20;
constexpr int kNumberColumn = 31;
constexpr int kNumberWidth = 7;
constexpr int kModeColumn = 71;
constexpr int kModeWidth = 10;
constexpr int kStatusRow = 25;
constexpr std::string_view kLeaveQuestion = "Leave without saving? Y/N";
constexpr std::string_view kFieldFull = "The field is full";
constexpr std::string_view kNoSuchKey = "That key does nothing here; F4 shows the keys";

std::string_view text_of(const RecordLine& line) {
  return {line.data(), line.size()};
}

// Right-justified in three places, centred in the gap, so that numbers up to 999 keep
// their last digit in one column.
std::string number_in_gap(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), ' ');
  std::size_t left = digits.size() < kNumberWidth ? (kNumberWidth - digits.size() + 1) / 2 : 0;
  std::string text(left, ' ');
  text += digits;
  text.resize(kNumberWidth, ' ');
  return text;
}

}  // namespace

Session::Session(Pc& pc, LineBook& book, std::vector<Field> fields)
    : pc_(pc),
      screen_(pc.screen),
      book_(book),
      fields_(std::move(fields)),
      mode_area_(pc.screen.text_at(kNumberRow, kModeColumn, kModeWidth)),
      status_area_(pc.screen.text_at(kStatusRow, 1, TextScreen::kColumns)) {}

bool Session::run() {
  screen_.set_cursor_visible(true);
  Outcome outcome = Outcome::editing;
  while (outcome == Outcome::editing) {
    draw();
    Key key = pc_.keyboard.wait_key_with_escape_digits();
    if (std::optional<Command> command = command_for(key)) {
      outcome = perform(*command);
    } else if (!key.is_extended()) {
      type(key.code);
    } else {
      refuse(kNoSuchKey);
    }
  }
  leave_field();
  book_.commit();
  clear_reason();
  screen_.fast_print(kNumberRow, kModeColumn, mode_area_);
  return outcome == Outcome::leaving;
}

Session::Outcome Session::perform(Command command) {
  switch (command) {
    case Command::leave:
      return confirm_leaving() ? Outcome::leaving : Outcome::editing;
    case Command::end_edit:
      return Outcome::ended;
    case Command::duplicate_line:
      leave_field();
      put_in_line(book_.line(current_), field_);
      break;
    case Command::help:
      show_help();
      break;
    case Command::add_line:
      put_in_line(blank_line(), 0);
      break;
    case Command::delete_line:
      delete_line();
      break;
    case Command::page_up:
      page(-kPageLines);
      break;
    case Command::page_down:
      page(kPageLines);
      break;
    case Command::first_line:
      go_to_line(1, 0);
      break;
    case Command::after_last_record:
      go_to_line(std::min(last_record() + 1, book_.last_line()), 0);
      break;
    case Command::line_up:
      if (current_ > 1) {
        go_to_line(current_ - 1, field_);
      } else {
        refuse();
      }
      break;
    case Command::line_down:
      if (!go_down(field_)) refuse_full_list();
      break;
    case Command::next_field:
      next_field();
      break;
    case Command::previous_field:
      previous_field();
      break;
    case Command::left:
      left();
      break;
    case Command::right:
      right();
      break;
    case Command::home:
      home();
      break;
    case Command::end:
      end();
      break;
    case Command::backspace:
      backspace();
      break;
    case Command::delete_character:
      delete_character();
      break;
    case Command::switch_mode:
      insert_ = !insert_;
      break;
    case Command::undo:
      take_step(false);
      break;
    case Command::redo:
      take_step(true);
      break;
  }
  return Outcome::editing;
}

bool Session::confirm_leaving() {
  TextScreen::Snapshot before = screen_.snapshot();
  // Over a reason for a refused key the question would leave that reason's tail behind it.
  screen_.fast_print(kStatusRow, 1, std::string(TextScreen::kColumns, ' '));
  screen_.fast_print(kStatusRow, 1, kLeaveQuestion);
  screen_.locate(kStatusRow, static_cast<int>(kLeaveQuestion.size()) + 2);
  Key answer = pc_.keyboard.wait_key();
  screen_.restore(before);
  return !answer.is_extended() && (answer.code == 'Y' || answer.code == 'y');
}

void Session::show_help() {
  TextScreen::Snapshot before = screen_.snapshot();
  draw_help(screen_);
  pc_.keyboard.wait_key();
  screen_.restore(before);
}

// The place after a field's last cell is a stop of its own unless it is the next field's
// first cell or lies off the line.
bool Session::has_end_stop(int f) const {
  const Field& here = fields_[static_cast<std::size_t>(f)];
  if (here.last_column() >= TextScreen::kColumns) return false;
  return f == last_field() ||
         fields_[static_cast<std::size_t>(f) + 1].column != here.last_column() + 1;
}

int Session::last_record() const {
  int n = book_.last_line();
  while (n > 0 && is_blank(book_.line(n))) --n;
  return n;
}

int Session::text_end(int f) const {
  const Field& at = fields_[static_cast<std::size_t>(f)];
  std::string_view cells =
      text_of(book_.line(current_))
          .substr(static_cast<std::size_t>(at.column - 1), static_cast<std::size_t>(at.width));
  std::size_t last = cells.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : static_cast<int>(last) + 1;
}

char* Session::field_cells() {
  return book_.edit(current_).data() + (field().column - 1);
}

void Session::type(std::uint8_t code) {
  if (!has_field()) return refuse();
  const KindRule& rule = kind_rule(field().kind);
  code = typed_character(rule, code);
  if (!rule.accepts(code)) return refuse(refusal(rule, code));
  int width = field().width;
  char* cells = field_cells();
  char typed = static_cast<char>(code);
  if (fresh_) {
    std::fill(cells, cells + width, ' ');
    offset_ = 0;
  }
  if (offset_ >= width) return refuse(kFieldFull);
  if (!insert_) {
    cells[offset_++] = typed;
  } else if (cells[width - 1] == ' ') {
    std::copy_backward(cells + offset_, cells + width - 1, cells + width);
    cells[offset_++] = typed;
  } else if (offset_ > 0 && cells[0] == ' ') {
    // A full right end: what stands before the cursor moves into the blanks in front.
    std::copy(cells + 1, cells + offset_, cells);
    cells[offset_ - 1] = typed;
  } else {
    return refuse(kFieldFull);
  }
  changed();
}

void Session::backspace() {
  if (!has_field() || offset_ == 0) return refuse();
  erase(field_cells(), --offset_);
}

void Session::delete_character() {
  if (!has_field() || offset_ >= field().width) return refuse();
  erase(field_cells(), offset_);
}

void Session::erase(char* cells, int at) {
  int width = field().width;
  std::copy(cells + at + 1, cells + width, cells + at);
  cells[width - 1] = ' ';
  changed();
}

void Session::changed() {
  fresh_ = false;
  touched_ = true;
}

void Session::leave_field() {
  if (touched_ && has_field()) justify(book_.edit(current_), field());
  touched_ = false;
  clear_reason();
}

void Session::go_to_field(int f, int offset, bool fresh) {
  leave_field();
  field_ = f;
  offset_ = offset;
  fresh_ = fresh;
}

void Session::go_to_line(int n, int f) {
  leave_field();
  book_.commit();
  current_ = std::clamp(n, 1, book_.last_line());
  field_ = has_field() ? std::clamp(f, 0, last_field()) : 0;
  offset_ = 0;
  fresh_ = true;
}

// Down from the last line shows one more blank line while the limit allows.
bool Session::go_down(int f) {
  if (current_ == book_.last_line() && !book_.extend()) return false;
  go_to_line(current_ + 1, f);
  return true;
}

void Session::left() {
  if (!has_field()) return refuse();
  if (offset_ > 0) {
    --offset_;
    fresh_ = false;
  } else if (field_ > 0) {
    int before = field_ - 1;
    int width = fields_[static_cast<std::size_t>(before)].width;
    go_to_field(before, has_end_stop(before) ? width : width - 1, false);
  } else {
    refuse();
  }
}

void Session::right() {
  if (!has_field()) return refuse();
  int width = field().width;
  if (offset_ < width - 1 || (offset_ == width - 1 && has_end_stop(field_))) {
    ++offset_;
    fresh_ = false;
  } else if (field_ < last_field()) {
    go_to_field(field_ + 1, 0, false);
  } else {
    refuse();
  }
}

void Session::home() {
  if (!has_field()) return refuse();
  if (offset_ > 0 || fresh_) {
    offset_ = 0;
    fresh_ = false;
  } else if (field_ > 0) {
    go_to_field(0, 0, false);
  } else {
    refuse();
  }
}

void Session::end() {
  if (!has_field()) return refuse();
  if (offset_ != text_end(field_) || fresh_) {
    offset_ = text_end(field_);
    fresh_ = false;
  } else if (field_ < last_field()) {
    go_to_field(last_field(), text_end(last_field()), false);
  } else {
    refuse();
  }
}

void Session::next_field() {
  if (has_field() && field_ < last_field()) {
    go_to_field(field_ + 1, 0, true);
  } else if (!go_down(0)) {
    refuse_full_list();
  }
}

void Session::previous_field() {
  if (has_field() && field_ > 0) {
    go_to_field(field_ - 1, 0, true);
  } else if (current_ > 1) {
    go_to_line(current_ - 1, last_field());
  } else {
    refuse();
  }
}

void Session::page(int lines) {
  int target = std::clamp(current_ + lines, 1, book_.last_line());
  if (target == current_) return refuse();
  go_to_line(target, field_);
}

// Added and duplicated lines go below the current one, and the cursor goes with them: to
// the start of a new line, to the same field of a copy, which is there to be changed.
void Session::put_in_line(const RecordLine& content, int f) {
  leave_field();
  RecordLine copy = content;
  if (!book_.insert(current_ + 1, copy)) return refuse_full_list();
  go_to_line(current_ + 1, f);
}

void Session::delete_line() {
  leave_field();
  book_.remove(current_);
  go_to_line(current_, field_);
}

void Session::take_step(bool forward) {
  leave_field();
  std::optional<int> line = forward ? book_.redo() : book_.undo();
  if (!line) return refuse();
  go_to_line(*line, field_);
}

void Session::refuse() {
  screen_.beep();
}

void Session::refuse(std::string_view reason) {
  refuse();
  std::string text(reason);
  text.resize(static_cast<std::size_t>(TextScreen::kColumns), ' ');
  screen_.fast_print(kStatusRow, 1, text);
  reason_shown_ = true;
}

void Session::refuse_full_list() {
  refuse("This list holds " + std::to_string(book_.limit() - 1) + " records at most");
}

void Session::clear_reason() {
  if (reason_shown_) screen_.fast_print(kStatusRow, 1, status_area_);
  reason_shown_ = false;
}

void Session::draw() {
  for (int row = kWindowTop; row <= kWindowBottom; ++row) {
    int n = current_ + row - kFieldRow;
    if (n >= 0 && n <= book_.last_line()) {
      screen_.fast_print(row, 1, text_of(book_.line(n)));
    } else {
      screen_.fast_print(row, 1, std::string(TextScreen::kColumns, ' '));
    }
  }
  draw_record_number();
  draw_mode();
  int column = has_field() ? field().column + offset_ : 1;
  screen_.locate(kFieldRow, std::min(column, TextScreen::kColumns));
}

void Session::draw_record_number() {
  screen_.fast_print(kNumberRow, kNumberColumn, number_in_gap(current_));
}

void Session::draw_mode() {
  std::string_view mode = insert_ ? "Insert" : "Overwrite";
  std::string text(static_cast<std::size_t>(kModeWidth) - mode.size(), ' ');
  screen_.fast_print(kNumberRow, kModeColumn, text + std::string(mode));
}

}  // namespace platform::record_editor
