#include "platform/terminal/sixel_image.h"

#include <sixel.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/graphics_pixels.h"

namespace platform::terminal {
namespace {

TEST(SixelImage, TheDeviceAttributesSayWhetherTheTerminalShowsSixel) {
  struct Case {
    const char* answer;
    bool sixel;
  };
  for (const Case& c :
       {Case{"\033[?62;4;6;22c", true}, Case{"\033[?4c", true}, Case{"\033[?1;2c", false},
        Case{"\033[?64;1;2;6;9;15;22c", false}, Case{"\033[?62;14;4", false}, Case{"", false},
        Case{"\033[?44c", false}, Case{"junk\033[?63;4c", true}, Case{"\033[?6x;4c", false}}) {
    EXPECT_EQ(attributes_list_sixel(c.answer), c.sixel) << c.answer + 1;
  }
}

struct Decoded {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
};

Decoded decode(std::string sixel) {
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  Decoded decoded;
  int colours = 0;
  if (!SIXEL_SUCCEEDED(sixel_decode_raw(reinterpret_cast<unsigned char*>(sixel.data()),
                                        static_cast<int>(sixel.size()), &pixels, &decoded.width,
                                        &decoded.height, &palette, &colours, nullptr))) {
    return {};
  }
  decoded.pixels.assign(pixels, pixels + decoded.width * decoded.height);
  std::free(pixels);
  std::free(palette);
  return decoded;
}

TEST(SixelImage, ThePixelsGoOutAtFullResolutionAndDecodeBack) {
  for (int mode : {9, 2, 3}) {
    display::GraphicsScreen screen = test_support::graphics_screen_of(mode);
    screen.line(0, 0, screen.width() - 1, 0);
    screen.set_pixel(10, screen.height() - 1, screen.mode().foreground);
    std::string image = sixel_image(screen);
    ASSERT_EQ(image.rfind("\033P", 0), 0u) << mode;
    EXPECT_EQ(image.substr(image.size() - 2), "\033\\") << mode;
    Decoded decoded = decode(image);
    const int repeat = mode == 2 ? 2 : 1;
    ASSERT_EQ(decoded.width, screen.width()) << mode;
    ASSERT_EQ(decoded.height, screen.height() * repeat) << mode;
    auto at = [&](int x, int y) {
      return decoded.pixels[static_cast<std::size_t>(y * decoded.width + x)];
    };
    EXPECT_NE(at(screen.width() - 1, 0), at(5, 5)) << mode;
    EXPECT_EQ(at(10, decoded.height - 1), at(0, 0)) << mode;
    EXPECT_EQ(at(11, decoded.height - 1), at(5, 5)) << mode;
  }
}

}  // namespace
}  // namespace platform::terminal
