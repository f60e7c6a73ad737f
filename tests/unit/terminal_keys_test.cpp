#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/key.h"
#include "platform/terminal/key_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {
// GoogleTest finds this by the namespace of its argument, so it has to stand in the namespace of
// Key. The conversions to int print the fields as numbers and not as characters.
void PrintTo(const Key& key, std::ostream* out) {
  *out << "{code " << int{key.code} << ", scan " << int{key.scan} << "}";
}
}  // namespace platform

namespace platform::terminal {
namespace {

// Empties the queue of finished keys. An escape still being waited on is not among them and stays
// in the decoder.
std::vector<Key> drain(KeyDecoder& decoder) {
  std::vector<Key> keys;
  while (auto key = decoder.take()) keys.push_back(*key);
  return keys;
}

// Feeds a fresh decoder, so no state passes from one case to the next. The time-out comes after
// the last character; without it, a sequence left unfinished yields nothing here.
std::vector<Key> decode(std::u32string_view input, bool time_out = false) {
  KeyDecoder decoder;
  for (char32_t c : input) decoder.feed_character(c);
  if (time_out) decoder.time_out();
  return drain(decoder);
}

// Widens byte by byte without decoding UTF-8, so it suits ASCII input only.
std::u32string widened(std::string_view bytes) {
  return std::u32string(bytes.begin(), bytes.end());
}

using Keys = std::vector<Key>;

TEST(TerminalKeys, EverySequenceDecodesByteByByteAndThroughItsCursesCode) {
  for (const KeySequence& sequence : key_sequences()) {
    SCOPED_TRACE(std::string(sequence.bytes.substr(1)));
    EXPECT_EQ(decode(widened(sequence.bytes)), Keys{sequence.key});
    // Only extended keys are required to have a curses code. Feeding that code back must give the
    // same key, so the two mappings have to be changed together.
    if (sequence.key.is_extended()) {
      int code = curses_code(sequence.key);
      ASSERT_NE(code, 0);
      KeyDecoder decoder;
      decoder.feed_key_code(code);
      EXPECT_EQ(drain(decoder), Keys{sequence.key});
    }
  }
}

TEST(TerminalKeys, CursesCodesOfTheKeypadAndEditingKeys) {
  struct Case {
    int code;
    Key key;
  };
  const Case cases[] = {
      {KEY_F(1), keys::function(1)}, {KEY_F(10), keys::function(10)},
      {KEY_UP, keys::kUp},           {KEY_DOWN, keys::kDown},
      {KEY_LEFT, keys::kLeft},       {KEY_RIGHT, keys::kRight},
      {KEY_HOME, keys::kHome},       {KEY_END, keys::kEnd},
      {KEY_PPAGE, keys::kPageUp},    {KEY_NPAGE, keys::kPageDown},
      {KEY_IC, keys::kInsert},       {KEY_DC, keys::kDelete},
      {KEY_BTAB, keys::kShiftTab},   {KEY_BACKSPACE, keys::kBackspace},
      {KEY_ENTER, keys::kEnter},     {KEY_A1, keys::kHome},
      {KEY_C3, keys::kPageDown},     {KEY_FIND, keys::kHome},
      {KEY_SELECT, keys::kEnd},      {KEY_F(12), keys::kF12},
  };
  for (const Case& c : cases) {
    KeyDecoder decoder;
    decoder.feed_key_code(c.code);
    EXPECT_EQ(drain(decoder), Keys{c.key}) << c.code;
  }
  // Codes without a key give nothing at all, even when a neighbour has one: F12 is known, F11 and
  // F13 are not.
  for (int unknown : {KEY_F(11), KEY_F(13), KEY_MOUSE, KEY_B2}) {
    KeyDecoder decoder;
    decoder.feed_key_code(unknown);
    EXPECT_TRUE(drain(decoder).empty()) << unknown;
  }
}

TEST(TerminalKeys, CharactersArriveAsTheirPcCodes) {
  struct Case {
    // The character as Unicode. Where the PC's set has it, the key carries the PC's code, as 130
    // for U+00E9; otherwise no key comes. Both 8 and 127 are Backspace, and both line ends are
    // Enter.
    char32_t typed;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {U'a', {Key::character('a')}},
      {U'\r', {keys::kEnter}},
      {U'\n', {keys::kEnter}},
      {8, {keys::kBackspace}},
      {127, {keys::kBackspace}},
      {U'\t', {keys::kTab}},
      {26, {keys::kCtrlZ}},
      {25, {keys::kCtrlY}},
      {3, {Key::character(3)}},
      {U'\u00E9', {Key::character(130)}},  // é
      {U'\u00B0', {Key::character(248)}},  // °
      {U'\u2550', {Key::character(205)}},  // ═
      {U'\u20AC', {}},                     // € has no place in the character set
      {U'\u2190', {}},                     // ← must not turn into Esc, code 27
      {U'\u263A', {}},
      {0, {}},
  };
  // Built by count, so that the case of 0 feeds one zero character and not an empty string.
  for (const Case& c : cases)
    EXPECT_EQ(decode(std::u32string(1, c.typed)), c.keys) << static_cast<std::uint32_t>(c.typed);
}

TEST(TerminalKeys, EscapeThenDigitIsAFunctionKey) {
  for (int n = 1; n <= 10; ++n) {
    // Digits 1 to 9 stand for F1 to F9, and 10 % 10 makes 0 stand for F10.
    char32_t digit = U'0' + n % 10;
    KeyDecoder decoder;
    decoder.feed_character(27);
    EXPECT_TRUE(decoder.pending());
    decoder.feed_character(digit);
    // The digit settles the matter, so no time-out is needed.
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(drain(decoder), Keys{keys::function(n)}) << n;
  }
}

TEST(TerminalKeys, ALoneEscapeArrivesOnlyOnceTheWaitIsOver) {
  KeyDecoder decoder;
  decoder.feed_character(27);
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.waits_begun(), 1);
  EXPECT_FALSE(decoder.take());
  decoder.time_out();
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(drain(decoder), Keys{keys::kEscape});
  // A time-out with nothing waiting must not produce a second Esc.
  decoder.time_out();
  EXPECT_FALSE(decoder.take());
}

// How long an Esc waits, from the Esc, before the owner tells the decoder the time is out:
// a second where a digit after it makes a function key, or a sequence has begun; elsewhere
// only as long as the rest of a key's sequence takes, 50 ms unless ESCDELAY says otherwise.
TEST(TerminalKeys, TheWaitAfterAnEscape) {
  struct Case {
    std::u32string typed;
    bool escape_digits;
    std::optional<double> wait;
  };
  const Case cases[] = {
      {U"", false, std::nullopt},
      {U"", true, std::nullopt},
      {U"\x1b", false, 0.05},
      {U"\x1b", true, 1.0},
      {U"\x1b[", false, 1.0},
      {U"\x1bO", true, 1.0},
      {U"\x1b[1;5", false, 1.0},
      // A second Esc lets the first go and waits as a lone one.
      {U"\x1b\x1b", false, 0.05},
      {U"\x1b\x1b", true, 1.0},
      // Nothing waits once the Esc has found its meaning.
      {U"\x1b[A", false, std::nullopt},
      {U"\x1b"
       U"a",
       false, std::nullopt},
      {U"\x1b"
       U"3",
       true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()) + (c.escape_digits ? " digits" : ""));
    KeyDecoder decoder;
    for (char32_t character : c.typed) decoder.feed_character(character);
    EXPECT_EQ(decoder.escape_wait(c.escape_digits), c.wait);
  }

  // The sequence wait that ESCDELAY set; the digits' wait stays.
  KeyDecoder decoder(0.025);
  decoder.feed_character(27);
  EXPECT_EQ(decoder.escape_wait(false), 0.025);
  EXPECT_EQ(decoder.escape_wait(true), 1.0);
  decoder.time_out();
  EXPECT_EQ(decoder.escape_wait(false), std::nullopt);
  EXPECT_EQ(drain(decoder), Keys{keys::kEscape});
}

TEST(TerminalKeys, EscdelayInMillisecondsSetsTheSequenceWait) {
  struct Case {
    const char* escdelay;
    double seconds;
  };
  const Case cases[] = {
      {nullptr, 0.05}, {"", 0.05},      {"0", 0.0},      {"25", 0.025},
      {"1000", 1.0},   {"10000", 10.0}, {"10001", 0.05}, {"50ms", 0.05},
      {"-1", 0.05},    {" 5", 0.05},    {"1.5", 0.05},   {"99999999999999999999", 0.05},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(sequence_wait_setting(c.escdelay), c.seconds)
        << (c.escdelay ? c.escdelay : "(not set)");
  }
}

TEST(TerminalKeys, EscapeFollowedByOtherKeys) {
  struct Case {
    // Some literals are split because a hex escape swallows every hex digit after it: \x1ba would
    // be one character, not Esc and a.
    std::u32string typed;
    // Decides what becomes of an unfinished sequence. Esc, [ and 1 come out as three keys when the
    // wait ends, but a Return typed instead discards them and only Enter arrives.
    bool time_out;
    std::vector<Key> keys;
  };
  const Key a = Key::character('a');
  const Case cases[] = {
      // Alt with a letter: Esc, then the letter, at once.
      {U"\x1b"
       U"a",
       false,
       {keys::kEscape, a}},
      {U"\x1b\r", false, {keys::kEscape, keys::kEnter}},
      // A second Esc lets the first one go and waits itself.
      {U"\x1b\x1b", false, {keys::kEscape}},
      {U"\x1b\x1b", true, {keys::kEscape, keys::kEscape}},
      {U"\x1b\x1b"
       U"2",
       false,
       {keys::kEscape, keys::function(2)}},
      // Sequences of keys the programs do not know vanish whole.
      {U"\x1b[1;5A"
       U"a",
       false,
       {a}},
      {U"\x1b[200~", false, {}},
      {U"\x1bO2P"
       U"a",
       false,
       {a}},
      {U"\x1b[[Z"
       U"a",
       false,
       {a}},
      // Begun but never finished: what was typed, as typed.
      {U"\x1b[", true, {keys::kEscape, Key::character('[')}},
      {U"\x1bO", true, {keys::kEscape, Key::character('O')}},
      {U"\x1b[1", true, {keys::kEscape, Key::character('['), Key::character('1')}},
      // A key that cannot be part of the sequence ends it and counts.
      {U"\x1b[1\r", false, {keys::kEnter}},
      {U"\x1b[\x1b"
       U"3",
       false,
       {keys::function(3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed.begin() + 1, c.typed.end()));
    EXPECT_EQ(decode(c.typed, c.time_out), c.keys);
  }
}

TEST(TerminalKeys, EscapeBeforeACursesKeyCodeIsAltWithThatKey) {
  KeyDecoder decoder;
  decoder.feed_character(27);
  decoder.feed_key_code(KEY_UP);
  EXPECT_EQ(drain(decoder), (Keys{keys::kEscape, keys::kUp}));

  // Here the escape has already grown into a sequence. The key code breaks it off, and the
  // characters held so far are dropped, unlike the lone Esc above.
  decoder.feed_character(27);
  decoder.feed_character('[');
  decoder.feed_key_code(KEY_DOWN);
  EXPECT_EQ(drain(decoder), Keys{keys::kDown});
  EXPECT_FALSE(decoder.pending());
}

TEST(TerminalKeys, EachEscapeBeginsAWaitOfItsOwn) {
  KeyDecoder decoder;
  decoder.feed_character(27);
  decoder.feed_character(27);
  // A second Esc releases the first and starts waiting at once, so pending stays true throughout.
  // The count is what shows that a new wait has begun.
  EXPECT_EQ(decoder.waits_begun(), 2);
  decoder.feed_character('5');
  EXPECT_EQ(drain(decoder), (Keys{keys::kEscape, keys::function(5)}));
}

// The terminal's answers to the questions about pictures come in among the keys: they are
// reports, and the keys on either side of them stay keys.
TEST(TerminalKeys, AnswersOfTheTerminalAreReportsAndNoKeys) {
  KeyDecoder decoder;
  // The c that ends the second report is followed directly by a typed b, which must not be drawn
  // into it.
  for (char32_t c : widened("a\033[?2;0;1000;1000S\033[?63;1;4cb\033[?25h")) {
    decoder.feed_character(c);
  }
  EXPECT_EQ(drain(decoder), (Keys{Key::character('a'), Key::character('b')}));
  // Reports come out whole and in order of arrival, and fetching the keys first does not disturb
  // them. The last one has nothing to do with pictures but is kept too: sorting them is left to
  // whoever takes them.
  EXPECT_EQ(decoder.take_report(), "\033[?2;0;1000;1000S");
  EXPECT_EQ(decoder.take_report(), "\033[?63;1;4c");
  EXPECT_EQ(decoder.take_report(), "\033[?25h");
  EXPECT_EQ(decoder.take_report(), std::nullopt);
  EXPECT_FALSE(decoder.pending());
}

}  // namespace
}  // namespace platform::terminal
