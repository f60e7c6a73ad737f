/*
 * Looks up messages by code and prints them with the record number, file name or limit they call
 * for. Both ways of showing a coded message meet in one routine, which also raises the error flag.
 * Held messages block the program for a fixed time and then clear the status line, while others
 * stay on the screen.
 */
#include "common/messages.h"

#include "common/number_text.h"
#include "common/prompts.h"

namespace common {

std::string_view MessageTable::record_text(int code) const {
  for (const MessageEntry& entry : entries) {
    if (entry.code != code) continue;
    std::string_view text = entry.text;
    if (entry.shows == MessageShows::record_number && text.starts_with(record_picture)) {
      // Only the leading number picture is dropped, so the text can be used where no record number
      // is printed.
      text.remove_prefix(record_picture.size());
    }
    return text;
  }
  return {};
}

void MessageRoutine::status_line(int code, int record_number) {
  pc_.screen.locate(kStatusRow, 1);
  show(code, record_number, false);
}

void MessageRoutine::at_cursor(int code, int record_number) {
  show(code, record_number, true);
}

void MessageRoutine::show(int code, int record_number, bool line_end) {
  // Raised before the search, so a code the table does not hold prints nothing but still counts as
  // an error.
  error_flag = true;
  for (const MessageEntry& entry : table_.entries) {
    if (entry.code != code) continue;
    switch (entry.shows) {
      case MessageShows::record_number:
        pc_.screen.print(picture_print(entry.text, {static_cast<double>(record_number)}));
        if (line_end) pc_.screen.line_end();
        break;
      case MessageShows::data_file_name:
        pc_.screen.print(data_file_name_ + std::string(entry.text));
        break;
      case MessageShows::limit:
        pc_.screen.print(std::string(entry.text) + plain_print(entry.limit));
        break;
    }
    if (entry.held) hold();
    // The first entry with the code wins; later duplicates are never reached.
    return;
  }
}

void MessageRoutine::held_notice(std::string_view text) {
  pc_.screen.locate(kStatusRow, 1);
  // Cut to 79 characters, which leaves the last of 80 columns free. Unlike the coded messages, a
  // notice does not raise the error flag.
  pc_.screen.print(text.substr(0, 79));
  hold();
}

void MessageRoutine::tell_fit_notices() {
  if (fit_notices.empty()) return;
  held_notice(fit_notices.summary());
  // Emptied once shown, so a later call tells only of values noted since.
  fit_notices.clear();
}

std::string MessageRoutine::record_prefix(int record_number) const {
  return picture_print(table_.record_picture, {static_cast<double>(record_number)});
}

void MessageRoutine::hold() {
  pc_.clock.sleep_until(pc_.clock.now() + kHoldSeconds);
  clear_status_line(pc_);
}

}  // namespace common
