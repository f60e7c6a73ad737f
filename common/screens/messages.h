#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/screens/fit_notices.h"
#include "platform/pc.h"

namespace common {

// What a message shows after (or inside) its text.
enum class MessageShows {
  record_number,   // the text is a picture: "Record ### - ..." with the record's number
  data_file_name,  // the data file's name, then the text: " is a NEW file!"
  limit,           // the text, then the limit plain-printed
};

struct MessageEntry {
  int code;
  std::string_view text;
  MessageShows shows;
  bool held;      // kept 5 seconds, then the status line is cleared
  int limit = 0;  // for MessageShows::limit
};

// A program's messages, chosen by code.
struct MessageTable {
  std::string_view record_picture;  // "Record ### - " or "Record ## - "
  std::vector<MessageEntry> entries;

  // A record message's own words, after its record picture: "Node Number NOT Valid!".
  std::string_view record_text(int code) const;
};

inline constexpr double kHoldSeconds = 5.0;

// The message routine: prints the message a code of its table selects and sets the error flag.
// Record messages end their line; the others do not. A held message stays 5 seconds, then the
// status line is cleared.
class MessageRoutine {
 public:
  MessageRoutine(platform::Pc& pc, const MessageTable& table) : pc_(pc), table_(table) {}

  void set_data_file_name(std::string name) { data_file_name_ = std::move(name); }
  const std::string& data_file_name() const { return data_file_name_; }

  // The status-line entry: row 25, column 1 first. A record message does not end its line
  // there, which would scroll the whole screen up a row; it stays on row 25.
  void status_line(int code, int record_number = 0);
  // The cursor entry: wherever the cursor stands.
  void at_cursor(int code, int record_number = 0);
  // A notice of the frame's own on the status line, held like a message.
  void held_notice(std::string_view text);
  // The values changed to fit while a data file was read, then none: one in a held notice,
  // several as a list a page at a time, each page until a key, so that every one is named.
  void tell_fit_notices();

  // The record message prefix filled with a number: "Record  12 - ".
  std::string record_prefix(int record_number) const;

  bool error_flag = false;
  FitNotices fit_notices;
  // Hears each held message as it is shown, for those who read a file with nobody at the
  // screen (the job check).
  std::function<void(std::string_view text)> on_hold;

 private:
  void show(int code, int record_number, bool line_end);
  void list_fit_notices();
  void hold(std::string_view text);
  platform::Pc& pc_;
  const MessageTable& table_;
  std::string data_file_name_;
};

}  // namespace common
