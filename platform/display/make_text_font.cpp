// Build step: the glyphs of the PC's 256 characters for one character cell height, taken from
// Debian's console fonts (PSF version 1, gzipped, with a Unicode table), written out as a C++
// table. Each character comes from the first font that has its Unicode form or a stand-in;
// one that none has gets the replacement glyph of the first font.
// usage: make_text_font HEIGHT NAME OUTPUT.cpp FONT.psf.gz...
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

struct PsfFont {
  int height = 0;
  std::vector<std::vector<unsigned char>> glyphs;
  std::map<char32_t, int> glyph_of;  // Unicode character to glyph
};

std::optional<std::string> gunzip(const char* name) {
  gzFile file = ::gzopen(name, "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  int got = 0;
  while ((got = ::gzread(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
  bool whole = got == 0;
  ::gzclose(file);
  if (!whole) return std::nullopt;
  return bytes;
}

std::optional<PsfFont> read_psf(const char* name) {
  std::optional<std::string> bytes = gunzip(name);
  constexpr unsigned char kMagic0 = 0x36, kMagic1 = 0x04;
  constexpr int kMode512 = 0x01, kModeTable = 0x02 | 0x04;
  if (!bytes || bytes->size() < 4 || static_cast<unsigned char>((*bytes)[0]) != kMagic0 ||
      static_cast<unsigned char>((*bytes)[1]) != kMagic1) {
    return std::nullopt;
  }
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>((*bytes)[at]); };
  const int mode = byte(2);
  PsfFont font;
  font.height = byte(3);
  const int count = (mode & kMode512) != 0 ? 512 : 256;
  std::size_t at = 4;
  if ((mode & kModeTable) == 0 || bytes->size() < at + static_cast<std::size_t>(count) *
                                                           static_cast<std::size_t>(font.height)) {
    return std::nullopt;
  }
  for (int g = 0; g < count; ++g, at += static_cast<std::size_t>(font.height)) {
    font.glyphs.emplace_back(bytes->begin() + static_cast<std::ptrdiff_t>(at),
                             bytes->begin() + static_cast<std::ptrdiff_t>(at) + font.height);
  }
  // Per glyph: 16-bit characters, then sequences after FFFE, ended by FFFF.
  bool sequences = false;
  for (int g = 0; g < count && at + 1 < bytes->size(); at += 2) {
    unsigned value = byte(at) | (byte(at + 1) << 8);
    if (value == 0xFFFF) {
      ++g;
      sequences = false;
    } else if (value == 0xFFFE) {
      sequences = true;
    } else if (!sequences) {
      font.glyph_of.emplace(static_cast<char32_t>(value), g);
    }
  }
  return font;
}

// Shapes the console fonts know under another name.
std::vector<char32_t> forms_of(char32_t character) {
  switch (character) {
    case U'\u25BA':
      return {character, U'\u25B6'};
    case U'\u25C4':
      return {character, U'\u25C0'};
    default:
      return {character};
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_text_font HEIGHT NAME OUTPUT.cpp FONT.psf.gz...\n");
    return 2;
  }
  const int height = std::atoi(argv[1]);
  std::vector<PsfFont> fonts;
  for (int i = 4; i < argc; ++i) {
    std::optional<PsfFont> font = read_psf(argv[i]);
    if (!font || font->height != height) {
      std::fprintf(stderr, "make_text_font: %s is no PSF font of %d rows with a Unicode table\n",
                   argv[i], height);
      return 1;
    }
    fonts.push_back(std::move(*font));
  }
  std::ofstream out(argv[3]);
  out << "// Made by make_text_font from the console fonts named in the build.\n"
      << "#include <cstdint>\n\nnamespace platform::display {\n\nextern const std::uint8_t "
      << argv[2] << "[256][" << height << "];\nconst std::uint8_t " << argv[2] << "[256][" << height
      << "] = {\n";
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t character = platform::cp437_to_unicode(static_cast<std::uint8_t>(byte));
    const std::vector<unsigned char>* rows = nullptr;
    for (const PsfFont& font : fonts) {
      for (char32_t form : forms_of(character)) {
        auto found = font.glyph_of.find(form);
        if (rows == nullptr && found != font.glyph_of.end()) rows = &font.glyphs[found->second];
      }
    }
    if (rows == nullptr) {
      const std::map<char32_t, int>& first = fonts.front().glyph_of;
      auto replacement = first.find(U'\uFFFD');
      if (replacement == first.end()) replacement = first.find(U'?');
      rows = &fonts.front().glyphs[replacement == first.end() ? 0 : replacement->second];
    }
    out << "    {";
    for (int r = 0; r < height; ++r) out << (r ? ", " : "") << static_cast<int>((*rows)[r]);
    out << "},\n";
  }
  out << "};\n\n}  // namespace platform::display\n";
  out.close();
  return out ? 0 : 1;
}
