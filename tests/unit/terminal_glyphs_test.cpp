#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <optional>
#include <string>

#include "platform/cp437.h"
#include "platform/terminal/glyphs.h"
#include "platform/utf8.h"

namespace platform::terminal {
namespace {

TEST(TerminalGlyphs, UnicodeOnlyWhereTheCodesetIsUtf8) {
  EXPECT_EQ(glyphs_for_codeset("UTF-8"), Glyphs::unicode);
  EXPECT_EQ(glyphs_for_codeset("utf8"), Glyphs::unicode);
  EXPECT_EQ(glyphs_for_codeset("ANSI_X3.4-1968"), Glyphs::ascii);
  EXPECT_EQ(glyphs_for_codeset("ISO-8859-1"), Glyphs::ascii);
  EXPECT_EQ(glyphs_for_codeset(""), Glyphs::ascii);
}

TEST(TerminalGlyphs, EveryByteShowsAsItsGlyphOneColumnWide) {
  const char* previous = std::setlocale(LC_CTYPE, nullptr);
  std::string saved = previous ? previous : "C";
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int byte = 0; byte < 256; ++byte) {
    auto b = static_cast<std::uint8_t>(byte);
    char32_t shown = glyph(b, Glyphs::unicode);
    EXPECT_EQ(shown, cp437_to_unicode(b)) << byte;
    // A glyph of another width would shift the rest of its row.
    EXPECT_EQ(::wcwidth(static_cast<wchar_t>(shown)), 1) << byte;
    char32_t plain = glyph(b, Glyphs::ascii);
    EXPECT_EQ(plain, static_cast<char32_t>(cp437_to_ascii(b))) << byte;
    EXPECT_TRUE(plain >= 32 && plain < 127) << byte;
  }
  std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(TerminalGlyphs, TheBoxAndBlockCharactersAndArrows) {
  EXPECT_EQ(glyph(205, Glyphs::unicode), U'\u2550');
  EXPECT_EQ(glyph(196, Glyphs::unicode), U'\u2500');
  EXPECT_EQ(glyph(223, Glyphs::unicode), U'\u2580');
  EXPECT_EQ(glyph(220, Glyphs::unicode), U'\u2584');
  EXPECT_EQ(glyph(24, Glyphs::unicode), U'\u2191');
  EXPECT_EQ(glyph(27, Glyphs::unicode), U'\u2190');
  EXPECT_EQ(glyph(248, Glyphs::unicode), U'\u00B0');
  EXPECT_EQ(glyph(172, Glyphs::unicode), U'\u00BC');
  EXPECT_EQ(glyph(205, Glyphs::ascii), U'=');
  EXPECT_EQ(glyph(196, Glyphs::ascii), U'-');
}

TEST(TerminalGlyphs, Utf8TextBecomesTheGlyphsThePcHas) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"/jobs/BRIDGE.JOB", "/jobs/BRIDGE.JOB"},
      {"Br\u00FCcke \u00E9t\u00E9 \u03A9",
       "Br\x81"
       "cke \x82t\x82 \xEA"},             // in the PC's set
      {"\u20AC\u4E2D", "??"},             // characters the PC lacks
      {"a\nb\x7F", "a?b?"},               // control characters are never sent to the screen
      {"\xFF\xC3", "??"},                 // not UTF-8, and a character cut short
      {"\xC0\xAF\xED\xA0\x80", "?????"},  // an overlong form and a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(cp437_from_utf8(c.text), c.shown) << c.text;
}

// Files exchanged with the world outside the PC: every byte shows as its character and
// comes back as itself; what has no glyph of the PC's own above ASCII does not come back.
TEST(TerminalGlyphs, PcTextGoesToUtf8AndBackExactly) {
  std::string every_byte;
  for (int b = 32; b < 256; ++b) {
    if (b != 127) every_byte.push_back(static_cast<char>(b));
  }
  EXPECT_EQ(exact_cp437_from_utf8(utf8_from_cp437(every_byte)), every_byte);
  EXPECT_EQ(utf8_from_cp437("HEB\x81"), "HEB\u00FC");

  struct Case {
    const char* text;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"Br\u00FCcke",
       "Br\x81"
       "cke"},
      {"a\tb\n", "a\tb\n"},      // ASCII as it is, control characters too
      {"\u263A", std::nullopt},  // the picture of a control character
      {"\u20AC", std::nullopt},  // a character the PC lacks
      {"\xFF", std::nullopt},    // no UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(exact_cp437_from_utf8(c.text), c.bytes) << c.text;
  EXPECT_TRUE(is_utf8("Br\u00FCcke \u20AC"));
  EXPECT_FALSE(
      is_utf8("Br\x81"
              "cke"));
}

TEST(TerminalGlyphs, SizeNoticeNamesBothSizes) {
  EXPECT_EQ(size_notice(80, 24, Glyphs::unicode), U"needs 80\u00D725, now 80\u00D724");
  EXPECT_EQ(size_notice(132, 10, Glyphs::ascii), U"needs 80x25, now 132x10");
}

// Without Unicode a glyph may need more than its cell: it takes the room from the blanks
// after it, and where there are none it keeps to its cell.
TEST(TerminalGlyphs, LongAsciiStandInsTakeTheirRoomFromTheBlanksThatFollow) {
  struct Case {
    std::string bytes, shown;
  };
  const std::string quarter(1, static_cast<char>(172)), half(1, static_cast<char>(171));
  const std::string degree(1, static_cast<char>(248));
  for (const Case& c : {
           Case{"i to ZOOM In to 1/(2^" + quarter + ") x previous distance",
                "i to ZOOM In to 1/(2^1/4) x previous distance"},
           Case{quarter + " and " + half + "  end", "1/4 and 1/2  end"},
           Case{"o to ZOOM Out to  (2^" + quarter + ") x", "o to ZOOM Out to  (2^1/4) x"},
           Case{"angle (by 5" + degree + " increments)", "angle (by 5 deg increments)"},
           Case{std::string(77, 'x') + " " + quarter + "y", std::string(77, 'x') + " ?y"},
       }) {
    TextRow row{};
    for (std::size_t i = 0; i < c.bytes.size(); ++i) {
      row[i] = {static_cast<std::uint8_t>(c.bytes[i]),
                static_cast<std::uint8_t>(i % 2 ? 0x70 : 0x07)};
    }
    TextRow shown = ascii_row(row);
    std::string text;
    for (const Cell& cell : shown) text.push_back(static_cast<char>(cell.character));
    std::string expected = c.shown;
    expected.resize(80, ' ');
    EXPECT_EQ(text, expected) << c.shown;
  }
  // The cells keep their colours, the stand-in those of its glyph.
  TextRow row{};
  row[0] = {172, 0x70};
  TextRow shown = ascii_row(row);
  EXPECT_EQ(shown[0].attribute, 0x70);
  EXPECT_EQ(shown[2].attribute, 0x70);
  EXPECT_EQ(shown[3].attribute, 0x07);
}

}  // namespace
}  // namespace platform::terminal
