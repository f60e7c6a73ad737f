#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace platform::terminal {

// A byte sequence that a terminal sends for one key.
struct KeySequence {
  std::string_view bytes;
  Key key;
};

// The sequences of xterm, tmux and screen, rxvt and the Linux console for the keys the PC
// programs read, also those a terminal description may lack.
const std::vector<KeySequence>& key_sequences();

// The ncurses key code that stands for a PC key (0 when there is none), for teaching
// ncurses the sequences above.
int curses_code(Key key);

// The wait for the rest of a key's sequence that ESCDELAY sets, in milliseconds as ncurses
// reads it (0 to 10000); the decoder's own where it is not set or is no such number.
double sequence_wait_setting(const char* escdelay);

// Turns what ncurses reads (characters, and key codes in keypad mode) into PC keys. Escape
// sequences that reach it byte by byte (unknown to the terminal description, or split on a
// slow line) are decoded here. Esc followed by a digit gives F1 to F10, as in terminal file
// managers, because desktop terminals keep some function keys for themselves; so where a digit
// after Esc makes a function key (the record editor), a lone Esc is only known to be one when
// nothing has followed it for kEscapeWait seconds. Elsewhere it waits only for the rest of a
// key's sequence: the sequence wait, ESCDELAY's milliseconds where that is set. A sequence
// under way has the whole wait. The decoder reads no clock: it says how long an Esc waits,
// and its owner calls time_out() once that wait has passed.
//
// What the terminal sends in answer to a question (ESC [ ? ... and a final byte) is no key:
// it is kept apart as a report.
class KeyDecoder {
 public:
  static constexpr double kEscapeWait = 1.0;
  static constexpr double kSequenceWait = 0.05;

  explicit KeyDecoder(double sequence_wait = kSequenceWait) : sequence_wait_(sequence_wait) {}

  void feed_character(char32_t character);
  void feed_key_code(int code);
  void time_out();

  // An Esc waits for what follows it.
  bool pending() const { return !escape_.empty(); }
  // How long, from the Esc, the decoder waits before time_out(); none while no Esc waits.
  // ESCAPE_DIGITS: a digit after Esc makes a function key here.
  std::optional<double> escape_wait(bool escape_digits) const;
  // Counts the waits begun, so the owner can start its timer afresh for each.
  int waits_begun() const { return waits_begun_; }

  std::optional<Key> take();
  void discard() { keys_.clear(); }
  // The whole report, its bytes as they came (they are ASCII).
  std::optional<std::string> take_report();

 private:
  void ground_character(char32_t character);
  void escape_character(char32_t character);
  bool unknown_sequence_goes_on(char32_t character) const;
  void begin_escape();
  void flush_escape();

  double sequence_wait_;
  std::u32string escape_;  // Esc and what followed it so far
  std::deque<Key> keys_;
  std::deque<std::string> reports_;
  int waits_begun_ = 0;
};

}  // namespace platform::terminal
