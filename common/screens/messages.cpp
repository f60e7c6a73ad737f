#include "common/screens/messages.h"

#include <cassert>

#include "common/screens/prompts.h"
#include "common/text/number_text.h"

namespace common {

std::string_view MessageTable::record_text(int code) const {
  for (const MessageEntry& entry : entries) {
    if (entry.code != code) continue;
    std::string_view text = entry.text;
    if (entry.shows == MessageShows::record_number && text.starts_with(record_picture)) {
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
  error_flag = true;
  for (const MessageEntry& entry : table_.entries) {
    if (entry.code != code) continue;
    std::string text;
    switch (entry.shows) {
      case MessageShows::record_number:
        text = picture_print(entry.text, {static_cast<double>(record_number)});
        break;
      case MessageShows::data_file_name:
        text = data_file_name_ + std::string(entry.text);
        break;
      case MessageShows::limit:
        text = std::string(entry.text) + plain_print(entry.limit);
        break;
    }
    pc_.screen.print(text);
    if (line_end && entry.shows == MessageShows::record_number) pc_.screen.line_end();
    if (entry.held) hold(text);
    return;
  }
  assert(!"a message code that the program's table does not have");
}

void MessageRoutine::held_notice(std::string_view text) {
  pc_.screen.locate(kStatusRow, 1);
  pc_.screen.print(text.substr(0, 79));
  hold(text.substr(0, 79));
}

void MessageRoutine::tell_fit_notices() {
  if (fit_notices.empty()) return;
  if (fit_notices.notes().size() == 1) {
    held_notice(fit_notices.summary());
  } else {
    list_fit_notices();
  }
  fit_notices.clear();
}

void MessageRoutine::list_fit_notices() {
  constexpr std::size_t kPerPage = 20;
  constexpr int kFirstRow = 3;
  std::vector<std::string> lines = fit_notices.lines();
  std::string heading =
      std::to_string(lines.size()) + " values changed to fit as " + data_file_name_ + " was read:";
  for (std::size_t first = 0; first < lines.size(); first += kPerPage) {
    pc_.screen.clear();
    fast_print(pc_, 1, 1, heading.substr(0, 80));
    for (std::size_t i = first; i < lines.size() && i < first + kPerPage; ++i) {
      fast_print(pc_, kFirstRow + static_cast<int>(i - first), 1, lines[i].substr(0, 80));
    }
    press_any_key(pc_);
  }
  pc_.screen.clear();
}

std::string MessageRoutine::record_prefix(int record_number) const {
  return picture_print(table_.record_picture, {static_cast<double>(record_number)});
}

void MessageRoutine::hold(std::string_view text) {
  if (on_hold) on_hold(text);
  pc_.clock.sleep_until(pc_.clock.now() + kHoldSeconds);
  clear_status_line(pc_);
}

}  // namespace common
