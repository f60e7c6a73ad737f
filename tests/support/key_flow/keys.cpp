/*
 * Turns the text of a keys file into a flat list of steps, in the order written. One reader walks
 * the text with a position and a line number: a plain character becomes a key step at once, while
 * a '<' hands what stands before its '>' to bracketed(), which picks the kind of step by the
 * opening word. Whatever matches no check or action is tried as a key name, so a misspelt action
 * is reported there.
 */
#include "tests/support/key_flow/keys.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace key_flow {
namespace {

namespace keys = platform::keys;
using platform::Key;

// Space, lt and # need names because the bare characters separate, open a bracket or begin a
// comment. Case does not matter in the lookup.
const std::pair<std::string_view, Key> kNamedKeys[] = {
    {"Enter", keys::kEnter},    {"Esc", keys::kEscape},          {"Tab", keys::kTab},
    {"S-Tab", keys::kShiftTab}, {"Backspace", keys::kBackspace}, {"Space", Key::character(' ')},
    {"Up", keys::kUp},          {"Down", keys::kDown},           {"Left", keys::kLeft},
    {"Right", keys::kRight},    {"Home", keys::kHome},           {"End", keys::kEnd},
    {"PgUp", keys::kPageUp},    {"PgDn", keys::kPageDown},       {"Ins", keys::kInsert},
    {"Del", keys::kDelete},     {"C-Home", keys::kCtrlHome},     {"C-End", keys::kCtrlEnd},
    {"C-Y", keys::kCtrlY},      {"C-Z", keys::kCtrlZ},           {"F1", keys::function(1)},
    {"F2", keys::function(2)},  {"F3", keys::function(3)},       {"F4", keys::function(4)},
    {"F5", keys::function(5)},  {"F6", keys::function(6)},       {"F7", keys::function(7)},
    {"F8", keys::function(8)},  {"F9", keys::function(9)},       {"F10", keys::function(10)},
    {"F12", keys::kF12},        {"lt", Key::character('<')},     {"#", Key::character('#')},
};

// Matched exactly, case included, unlike the key names: "<Disk full>" ends as an unknown key.
const std::string_view kMachineActions[] = {"disk full", "disk room", "disk read-only",
                                            "disk writable"};

bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The whole text must be the number: "12" gives 12, while "", "+3", "3x", "-1" and a value too
// large for an int give nothing. Zero passes, so callers that need 1 or more check for it
// themselves.
std::optional<int> whole_number(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// Reads a keys file a character at a time, keeping the line for its messages.
class KeysReader {
 public:
  explicit KeysReader(std::string_view text) : text_(text) {}

  // Moves the list out at the end, so a reader serves one call.
  std::vector<Step> steps() {
    while (at_ < text_.size()) {
      char c = text_[at_];
      // The only place that counts lines. It stays right because a bracket may not cross a line
      // end and a comment stops before its own.
      if (c == '\n') ++line_;
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++at_;
      } else if (c == '#') {
        // Stops on the line end, not after it, so that the next round counts it; without one,
        // min() turns npos into the end of the text.
        at_ = std::min(text_.find('\n', at_), text_.size());
      } else if (c == '<') {
        bracketed();
      } else {
        steps_.push_back(Step{Step::Kind::key, character(), 0, ""});
      }
    }
    return std::move(steps_);
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw NotationError("line " + std::to_string(line_) + ": " + what);
  }

  // A character as the PC key that types it: one byte of its own character set.
  Key character() {
    auto decoded = platform::utf8_character(text_, at_);
    if (!decoded) fail("a byte that is no UTF-8");
    std::optional<std::uint8_t> byte = platform::unicode_to_cp437(decoded->first);
    // Bytes below 32 are refused even where the character set has a glyph for them.
    if (!byte || *byte < 32) fail("a character the PC keyboard does not type");
    at_ += decoded->second;
    return Key::character(*byte);
  }

  void bracketed() {
    std::size_t end = text_.find('>', at_ + 1);
    std::size_t line_end = std::min(text_.find('\n', at_), text_.size());
    // A '>' on a later line does not close the bracket, so a forgotten one is reported on its own
    // line.
    if (end == std::string_view::npos || end > line_end) fail("a '<' without its '>'");
    std::string_view inner = text_.substr(at_ + 1, end - at_ - 1);
    at_ = end + 1;
    if (inner.starts_with("see ")) {
      steps_.push_back(Step{Step::Kind::see, {}, 0, std::string(inner.substr(4))});
    } else if (inner.starts_with("held ")) {
      steps_.push_back(Step{Step::Kind::held, {}, 0, std::string(inner.substr(5))});
    } else if (inner.starts_with("busy ")) {
      busy_key(inner.substr(5));
    } else if (inner.starts_with("fail ")) {
      disk_fault(inner);
    } else if (std::find(std::begin(kMachineActions), std::end(kMachineActions), inner) !=
               std::end(kMachineActions)) {
      steps_.push_back(Step{Step::Kind::action, {}, 0, std::string(inner)});
    } else {
      repeated_key(inner);
    }
  }

  // "Esc" or "3 Esc": found at the first look, or after three looks without it.
  void busy_key(std::string_view rest) {
    // "Esc" leaves looks at 0; "3 Esc" splits at the blank into 3 and Esc. The rest goes straight
    // to key_named(), so a repeat such as "<busy Esc*2>" is refused.
    int looks = 0;
    std::size_t blank = rest.find(' ');
    if (blank != std::string_view::npos) {
      std::optional<int> count = whole_number(rest.substr(0, blank));
      if (!count) fail(std::string("<busy N KEY> wants a count of looks: ").append(rest));
      looks = *count;
      rest = rest.substr(blank + 1);
    }
    steps_.push_back(Step{Step::Kind::busy, key_named(rest), looks, ""});
  }

  // "fail NAME N CODE" or "fail NAME N CODE TIMES": the N-th operation on the name from here
  // on fails with the code, once or so many times in a row.
  void disk_fault(std::string_view inner) {
    // Runs of blanks yield no empty words. The first word is "fail" itself, so NAME is words[1]
    // and the numbers begin at words[2]; four words are the form without TIMES, five the form with
    // it.
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < inner.size();) {
      std::size_t blank = std::min(inner.find(' ', at), inner.size());
      if (blank > at) words.push_back(inner.substr(at, blank - at));
      at = blank + 1;
    }
    bool counts = words.size() == 4 || words.size() == 5;
    for (std::size_t w = 2; counts && w < words.size(); ++w) {
      std::optional<int> count = whole_number(words[w]);
      counts = count && *count > 0;
    }
    if (!counts)
      fail(std::string("<fail NAME N CODE [TIMES]> wants counts of 1 or more: <")
               .append(inner)
               .append(">"));
    // The step keeps the text as written; the numbers are only checked here, not stored.
    steps_.push_back(Step{Step::Kind::action, {}, 0, std::string(inner)});
  }

  // "Right" or "Right*12"; "x*3" for a character.
  void repeated_key(std::string_view inner) {
    int times = 1;
    // The last star splits off the count, and a star in first place is the key itself: "<*>" is
    // one star, "<**3>" three.
    std::size_t star = inner.rfind('*');
    if (star != std::string_view::npos && star > 0) {
      std::optional<int> count = whole_number(inner.substr(star + 1));
      if (!count || *count == 0)
        fail(std::string("a repeat wants a count of 1 or more: <").append(inner).append(">"));
      times = *count;
      inner = inner.substr(0, star);
    }
    Key key = key_named(inner);
    // A repeat is unrolled: "<Right*12>" leaves twelve separate key steps.
    for (int i = 0; i < times; ++i) steps_.push_back(Step{Step::Kind::key, key, 0, ""});
  }

  Key key_named(std::string_view name) {
    for (const auto& [known, key] : kNamedKeys) {
      if (same_name(name, known)) return key;
    }
    // Reached once no name matched: a single byte stands for itself. A character beyond ASCII
    // takes several bytes in UTF-8 and so falls through to the error.
    if (name.size() == 1 && name[0] != ' ')
      return Key::character(static_cast<std::uint8_t>(name[0]));
    fail(std::string("no key, check or action is named <").append(name).append(">"));
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  std::vector<Step> steps_;
};

}  // namespace

std::vector<Step> read_keys(std::string_view text) {
  return KeysReader(text).steps();
}

}  // namespace key_flow
