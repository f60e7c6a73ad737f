#include "platform/terminal/sixel_image.h"

#include <sixel.h>

#include <cstdint>
#include <vector>

#include "platform/terminal/screen_colours.h"

namespace platform::terminal {
namespace {

constexpr int kSixelAttribute = 4;

int append_output(char* data, int size, void* text) {
  static_cast<std::string*>(text)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

bool attributes_list_sixel(std::string_view answer) {
  std::size_t begin = answer.find("\033[?");
  if (begin == std::string_view::npos) return false;
  std::size_t end = answer.find('c', begin);
  if (end == std::string_view::npos) return false;
  std::string_view list = answer.substr(begin + 3, end - begin - 3);
  int value = 0;
  bool digits = false;
  for (std::size_t i = 0; i <= list.size(); ++i) {
    if (i < list.size() && list[i] >= '0' && list[i] <= '9') {
      value = value * 10 + (list[i] - '0');
      digits = true;
      if (value > 10000) return false;
      continue;
    }
    if (digits && value == kSixelAttribute) return true;
    if (i < list.size() && list[i] != ';') return false;
    value = 0;
    digits = false;
  }
  return false;
}

int sixel_row_repeat(const display::GraphicsScreen& screen) {
  return screen.mode().number == 2 ? 2 : 1;
}

std::string sixel_image(const display::GraphicsScreen& screen) {
  const int repeat = sixel_row_repeat(screen);
  const int width = screen.width(), height = screen.height() * repeat;
  std::vector<unsigned char> indices(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      indices[static_cast<std::size_t>(y * width + x)] =
          palette_index(screen, screen.pixel(x, y / repeat));
    }
  }
  std::vector<unsigned char> palette;
  for (const ScreenColour& colour : screen_palette(screen)) {
    palette.insert(palette.end(), {colour.red, colour.green, colour.blue});
  }
  std::string text;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_SUCCEEDED(sixel_output_new(&output, append_output, &text, nullptr)) &&
      SIXEL_SUCCEEDED(sixel_dither_new(&dither, static_cast<int>(palette.size() / 3), nullptr))) {
    sixel_dither_set_palette(dither, palette.data());
    sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
    if (!SIXEL_SUCCEEDED(sixel_encode(indices.data(), width, height, 8, dither, output))) {
      text.clear();
    }
  }
  if (dither != nullptr) sixel_dither_unref(dither);
  if (output != nullptr) sixel_output_unref(output);
  return text;
}

}  // namespace platform::terminal
