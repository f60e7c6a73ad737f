#include "platform/terminal/key_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/cp437.h"

namespace platform::terminal {
namespace {

constexpr char32_t kEsc = 27;

struct CodeKey {
  int code;
  Key key;
};

// The first entry of a key is the code used to teach ncurses its sequences.
const std::vector<CodeKey>& code_keys() {
  static const std::vector<CodeKey> table = [] {
    std::vector<CodeKey> codes;
    for (int n = 1; n <= 10; ++n) codes.push_back({KEY_F(n), keys::function(n)});
    std::vector<CodeKey> more = {
        {KEY_UP, keys::kUp},
        {KEY_DOWN, keys::kDown},
        {KEY_LEFT, keys::kLeft},
        {KEY_RIGHT, keys::kRight},
        {KEY_HOME, keys::kHome},
        {KEY_END, keys::kEnd},
        {KEY_PPAGE, keys::kPageUp},
        {KEY_NPAGE, keys::kPageDown},
        {KEY_IC, keys::kInsert},
        {KEY_DC, keys::kDelete},
        {KEY_BTAB, keys::kShiftTab},
        {KEY_BACKSPACE, keys::kBackspace},
        {KEY_ENTER, keys::kEnter},
        {KEY_F(12), keys::kF12},
        // The keypad's corners, and the names vt220 descriptions give Home and End.
        {KEY_A1, keys::kHome},
        {KEY_A3, keys::kPageUp},
        {KEY_C1, keys::kEnd},
        {KEY_C3, keys::kPageDown},
        {KEY_FIND, keys::kHome},
        {KEY_SELECT, keys::kEnd},
        // Codes of our own for keys terminfo has no name for.
        {KEY_MAX + 1, keys::kCtrlHome},
        {KEY_MAX + 2, keys::kCtrlEnd},
    };
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
  }();
  return table;
}

std::optional<Key> key_for_code(int code) {
  for (const CodeKey& entry : code_keys()) {
    if (entry.code == code) return entry.key;
  }
  return std::nullopt;
}

bool starts_with(std::string_view bytes, std::u32string_view prefix) {
  if (prefix.size() > bytes.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (prefix[i] != static_cast<unsigned char>(bytes[i])) return false;
  }
  return true;
}

// The last byte of a control sequence, after its parameter and intermediate bytes.
bool is_final_byte(char32_t character) {
  return character >= 0x40 && character <= 0x7E;
}

}  // namespace

const std::vector<KeySequence>& key_sequences() {
  static const std::vector<KeySequence> table = {
      // F1 to F5: xterm and vt100, rxvt and old xterm, the Linux console.
      {"\033OP", keys::function(1)},
      {"\033OQ", keys::function(2)},
      {"\033OR", keys::function(3)},
      {"\033OS", keys::function(4)},
      {"\033[11~", keys::function(1)},
      {"\033[12~", keys::function(2)},
      {"\033[13~", keys::function(3)},
      {"\033[14~", keys::function(4)},
      {"\033[15~", keys::function(5)},
      {"\033[[A", keys::function(1)},
      {"\033[[B", keys::function(2)},
      {"\033[[C", keys::function(3)},
      {"\033[[D", keys::function(4)},
      {"\033[[E", keys::function(5)},
      {"\033[17~", keys::function(6)},
      {"\033[18~", keys::function(7)},
      {"\033[19~", keys::function(8)},
      {"\033[20~", keys::function(9)},
      {"\033[21~", keys::function(10)},
      {"\033[24~", keys::kF12},
      // Cursor keys in normal and in application mode.
      {"\033[A", keys::kUp},
      {"\033[B", keys::kDown},
      {"\033[C", keys::kRight},
      {"\033[D", keys::kLeft},
      {"\033OA", keys::kUp},
      {"\033OB", keys::kDown},
      {"\033OC", keys::kRight},
      {"\033OD", keys::kLeft},
      {"\033[H", keys::kHome},
      {"\033[F", keys::kEnd},
      {"\033OH", keys::kHome},
      {"\033OF", keys::kEnd},
      {"\033[1~", keys::kHome},
      {"\033[4~", keys::kEnd},
      {"\033[7~", keys::kHome},
      {"\033[8~", keys::kEnd},
      {"\033[2~", keys::kInsert},
      {"\033[3~", keys::kDelete},
      {"\033[5~", keys::kPageUp},
      {"\033[6~", keys::kPageDown},
      {"\033[Z", keys::kShiftTab},
      // Ctrl+Home and Ctrl+End: xterm and its kin, then rxvt.
      {"\033[1;5H", keys::kCtrlHome},
      {"\033[1;5F", keys::kCtrlEnd},
      {"\033[7^", keys::kCtrlHome},
      {"\033[8^", keys::kCtrlEnd},
      // The numeric keypad in application mode, which keypad mode may switch on.
      {"\033Op", Key::character('0')},
      {"\033Oq", Key::character('1')},
      {"\033Or", Key::character('2')},
      {"\033Os", Key::character('3')},
      {"\033Ot", Key::character('4')},
      {"\033Ou", Key::character('5')},
      {"\033Ov", Key::character('6')},
      {"\033Ow", Key::character('7')},
      {"\033Ox", Key::character('8')},
      {"\033Oy", Key::character('9')},
      {"\033On", Key::character('.')},
      {"\033Ok", Key::character('+')},
      {"\033Om", Key::character('-')},
      {"\033Oj", Key::character('*')},
      {"\033Oo", Key::character('/')},
      {"\033OM", keys::kEnter},
  };
  return table;
}

int curses_code(Key key) {
  for (const CodeKey& entry : code_keys()) {
    if (entry.key == key) return entry.code;
  }
  return 0;
}

double sequence_wait_setting(const char* escdelay) {
  constexpr int kMostMilliseconds = 10000;
  if (escdelay == nullptr || *escdelay == '\0') return KeyDecoder::kSequenceWait;
  int milliseconds = 0;
  for (const char* digit = escdelay; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') return KeyDecoder::kSequenceWait;
    milliseconds = milliseconds * 10 + (*digit - '0');
    if (milliseconds > kMostMilliseconds) return KeyDecoder::kSequenceWait;
  }
  return milliseconds / 1000.0;
}

std::optional<double> KeyDecoder::escape_wait(bool escape_digits) const {
  if (!pending()) return std::nullopt;
  if (escape_.size() > 1 || escape_digits) return kEscapeWait;
  return sequence_wait_;
}

void KeyDecoder::feed_character(char32_t character) {
  if (pending()) {
    escape_character(character);
  } else {
    ground_character(character);
  }
}

void KeyDecoder::feed_key_code(int code) {
  // A key after a lone Esc is Alt and that key; after part of a sequence the part is noise.
  if (escape_.size() == 1) keys_.push_back(keys::kEscape);
  escape_.clear();
  if (auto key = key_for_code(code)) keys_.push_back(*key);
}

void KeyDecoder::time_out() {
  if (pending()) flush_escape();
}

std::optional<Key> KeyDecoder::take() {
  if (keys_.empty()) return std::nullopt;
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<std::string> KeyDecoder::take_report() {
  if (reports_.empty()) return std::nullopt;
  std::string report = std::move(reports_.front());
  reports_.pop_front();
  return report;
}

void KeyDecoder::ground_character(char32_t character) {
  if (character == kEsc) {
    begin_escape();
  } else if (character == 8 || character == 127) {
    keys_.push_back(keys::kBackspace);
  } else if (character == '\n' || character == '\r') {
    keys_.push_back(keys::kEnter);
  } else if (character >= 1 && character < 127) {
    keys_.push_back(Key::character(static_cast<std::uint8_t>(character)));
  } else if (character >= 128) {
    // Only the upper half: a typed arrow glyph must not arrive as the control code it shares
    // its picture with.
    auto byte = unicode_to_cp437(character);
    if (byte && *byte >= 128) keys_.push_back(Key::character(*byte));
  }
}

void KeyDecoder::escape_character(char32_t character) {
  std::u32string next = escape_ + character;
  bool known_prefix = false;
  for (const KeySequence& sequence : key_sequences()) {
    if (!starts_with(sequence.bytes, next)) continue;
    if (sequence.bytes.size() == next.size()) {
      escape_.clear();
      keys_.push_back(sequence.key);
      return;
    }
    known_prefix = true;
  }
  if (known_prefix) {
    escape_ = next;
  } else if (escape_.size() == 1 && character >= '0' && character <= '9') {
    escape_.clear();
    keys_.push_back(keys::function(character == '0' ? 10 : static_cast<int>(character - '0')));
  } else if (escape_.size() == 1) {
    // Esc, then a key of its own: both count, and a second Esc waits afresh.
    escape_.clear();
    keys_.push_back(keys::kEscape);
    ground_character(character);
  } else if (unknown_sequence_goes_on(character)) {
    escape_ = next;
  } else if (is_final_byte(character)) {
    // A whole sequence: an answer to a question put to the terminal, or a key the programs
    // do not know.
    if (escape_.size() >= 3 && escape_[1] == '[' && escape_[2] == '?') {
      std::u32string report = escape_ + character;
      reports_.emplace_back(report.begin(), report.end());
    }
    escape_.clear();
  } else {
    escape_.clear();
    ground_character(character);
  }
}

// Parameter and intermediate bytes of a sequence introduced by ESC [ or ESC O.
bool KeyDecoder::unknown_sequence_goes_on(char32_t character) const {
  return escape_.size() >= 2 && (escape_[1] == '[' || escape_[1] == 'O') && character >= 0x20 &&
         character <= 0x3F;
}

void KeyDecoder::begin_escape() {
  escape_ = std::u32string(1, kEsc);
  ++waits_begun_;
}

// Nothing came to make a sequence of it: what was typed is taken as typed.
void KeyDecoder::flush_escape() {
  std::u32string typed = escape_.substr(1);
  escape_.clear();
  keys_.push_back(keys::kEscape);
  for (char32_t character : typed) ground_character(character);
}

}  // namespace platform::terminal
