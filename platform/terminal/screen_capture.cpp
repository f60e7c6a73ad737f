#include "platform/terminal/screen_capture.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csetjmp>
#include <vector>

#include "platform/terminal/glyphs.h"

namespace platform::terminal {
namespace {

// The sixteen colours of the 640 x 350 screen; the two-colour screens are black and white.
constexpr std::array<png_color, 16> kSixteenColours = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};
constexpr std::array<png_color, 2> kTwoColours = {{{0, 0, 0}, {255, 255, 255}}};

// Beyond this many captures of one job something is wrong; stop looking for a free name.
constexpr int kMostCaptures = 10000;

void append_utf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (c >> 6)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xE0 | (c >> 12)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// A new file of that name, never one that is there already.
std::FILE* create_new(const std::string& name) {
  int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) return nullptr;
  std::FILE* file = ::fdopen(descriptor, "wb");
  if (file == nullptr) ::close(descriptor);
  return file;
}

bool write_text(const std::string& text, std::FILE* file) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

}  // namespace

bool write_png(const display::GraphicsScreen& screen, std::FILE* file) {
  // Made before libpng may jump back out of a failure, so that nothing is skipped over.
  std::vector<png_byte> row(static_cast<std::size_t>(screen.width()));
  png_structp png = ::png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = ::png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    ::png_destroy_write_struct(&png, &info);
    return false;
  }
  const bool two_colours = screen.mode().foreground == 1;
  ::png_init_io(png, file);
  ::png_set_IHDR(png, info, static_cast<png_uint_32>(screen.width()),
                 static_cast<png_uint_32>(screen.height()), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  ::png_set_PLTE(png, info, two_colours ? kTwoColours.data() : kSixteenColours.data(),
                 two_colours ? 2 : 16);
  ::png_write_info(png, info);
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      std::uint8_t colour = screen.pixel(x, y);
      row[static_cast<std::size_t>(x)] = two_colours ? (colour != 0 ? 1 : 0) : (colour & 0x0F);
    }
    ::png_write_row(png, row.data());
  }
  ::png_write_end(png, nullptr);
  ::png_destroy_write_struct(&png, &info);
  return true;
}

std::string screen_text_utf8(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      append_utf8(text, glyph(screen.cell(row, column).character, Glyphs::unicode));
    }
    text.push_back('\n');
  }
  return text;
}

std::optional<std::string> capture_screen(const display::Display& display,
                                          const TextScreen& screen) {
  const bool graphics = display.in_graphics();
  for (int number = 1; number <= kMostCaptures; ++number) {
    std::string name =
        display.capture_stem() + "-" + std::to_string(number) + (graphics ? ".png" : ".txt");
    std::FILE* file = create_new(name);
    if (file == nullptr) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    bool written =
        graphics ? write_png(display.graphics(), file) : write_text(screen_text_utf8(screen), file);
    if (std::fclose(file) != 0) written = false;
    if (!written) {
      ::unlink(name.c_str());
      return std::nullopt;
    }
    return name;
  }
  return std::nullopt;
}

}  // namespace platform::terminal
