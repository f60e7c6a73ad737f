#include "platform/terminal/screen_capture.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <vector>

#include "platform/display/shown_picture.h"
#include "platform/terminal/glyphs.h"
#include "platform/terminal/screen_colours.h"

namespace platform::terminal {
namespace {

std::vector<png_color> png_palette(const display::GraphicsScreen& screen) {
  std::vector<png_color> palette;
  for (const ScreenColour& colour : screen_palette(screen)) {
    palette.push_back({colour.red, colour.green, colour.blue});
  }
  return palette;
}

// Beyond this many captures of one job something is wrong; stop looking for a free name.
constexpr int kMostCaptures = 10000;

// A new file of that name, never one that is there already.
std::FILE* create_new(const std::string& name) {
  int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) return nullptr;
  std::FILE* file = ::fdopen(descriptor, "wb");
  if (file == nullptr) ::close(descriptor);
  return file;
}

// Anything of that name, a link that leads nowhere included.
bool named(const std::string& name) {
  struct stat status {};
  return ::lstat(name.c_str(), &status) == 0;
}

bool write_text(const std::string& text, std::FILE* file) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

}  // namespace

PixelsPerUnit png_pixels_per_unit(const display::GraphicsMode& mode) {
  constexpr double kAcross = 100000;
  return {static_cast<std::uint32_t>(kAcross),
          static_cast<std::uint32_t>(std::lround(kAcross * display::pixel_aspect(mode)))};
}

bool write_png(const display::GraphicsScreen& screen, std::FILE* file) {
  // Made before libpng may jump back out of a failure, so that nothing is skipped over.
  std::vector<png_byte> row(static_cast<std::size_t>(screen.width()));
  const std::vector<png_color> palette = png_palette(screen);
  const std::vector<std::uint8_t> shown = display::shown_pixels(screen);
  const PixelsPerUnit resolution = png_pixels_per_unit(screen.mode());
  png_structp png = ::png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = ::png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    ::png_destroy_write_struct(&png, &info);
    return false;
  }
  ::png_init_io(png, file);
  ::png_set_IHDR(png, info, static_cast<png_uint_32>(screen.width()),
                 static_cast<png_uint_32>(screen.height()), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  ::png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  ::png_set_pHYs(png, info, resolution.x, resolution.y, PNG_RESOLUTION_UNKNOWN);
  ::png_write_info(png, info);
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      row[static_cast<std::size_t>(x)] =
          palette_index(screen, shown[static_cast<std::size_t>(y * screen.width() + x)]);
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
    std::string numbered = display.capture_stem() + "-" + std::to_string(number);
    // Pictures and text screens are numbered in one sequence: a number is free only when
    // neither name has it.
    if (named(numbered + (graphics ? ".txt" : ".png"))) continue;
    std::string name = numbered + (graphics ? ".png" : ".txt");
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
