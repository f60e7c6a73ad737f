#include "platform/terminal/screen_capture.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <vector>

#include "platform/display/shown_picture.h"
#include "platform/terminal/glyphs.h"
#include "platform/terminal/screen_colours.h"
#include "platform/terminal/sixel_image.h"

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

namespace {

// Where libpng's bytes go: a file, or the end of a string.
struct PngSink {
  std::FILE* file = nullptr;
  std::string* bytes = nullptr;
};

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::string*>(::png_get_io_ptr(png));
  bytes->append(reinterpret_cast<const char*>(data), length);
}

void flush_nothing(png_structp) {}

// A palette image of the screen's colours, a row at a time from row_of, with the pixels'
// shape in a pHYs chunk when given. False when it could not be encoded.
template <class RowOf>
bool encode_png(const display::GraphicsScreen& screen, int width, int height,
                std::optional<PixelsPerUnit> resolution, RowOf row_of, PngSink sink) {
  // Made before libpng may jump back out of a failure, so that nothing is skipped over.
  std::vector<png_byte> row(static_cast<std::size_t>(width));
  const std::vector<png_color> palette = png_palette(screen);
  png_structp png = ::png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = ::png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    ::png_destroy_write_struct(&png, &info);
    return false;
  }
  if (sink.file != nullptr) {
    ::png_init_io(png, sink.file);
  } else {
    ::png_set_write_fn(png, sink.bytes, append_bytes, flush_nothing);
  }
  ::png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
  ::png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (resolution) ::png_set_pHYs(png, info, resolution->x, resolution->y, PNG_RESOLUTION_UNKNOWN);
  ::png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    row_of(y, row);
    ::png_write_row(png, row.data());
  }
  ::png_write_end(png, nullptr);
  ::png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const display::GraphicsScreen& screen, std::FILE* file) {
  const std::vector<std::uint8_t> shown = display::shown_pixels(screen);
  return encode_png(
      screen, screen.width(), screen.height(), png_pixels_per_unit(screen.mode()),
      [&](int y, std::vector<png_byte>& row) {
        for (int x = 0; x < screen.width(); ++x) {
          row[static_cast<std::size_t>(x)] =
              palette_index(screen, shown[static_cast<std::size_t>(y * screen.width() + x)]);
        }
      },
      PngSink{file, nullptr});
}

std::optional<std::string> picture_png(const display::GraphicsScreen& screen, int width) {
  const int height = static_cast<int>(std::lround(width / display::shown_shape(screen.mode())));
  if (width <= 0 || height <= 0) return std::nullopt;
  const ScaledPicture picture = scaled_picture(screen, width, height);
  std::string bytes;
  bool encoded = encode_png(
      screen, width, height, std::nullopt,
      [&](int y, std::vector<png_byte>& row) {
        const auto first = picture.indices.begin() + static_cast<std::ptrdiff_t>(y) * width;
        std::copy(first, first + width, row.begin());
      },
      PngSink{nullptr, &bytes});
  if (!encoded) return std::nullopt;
  return bytes;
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
