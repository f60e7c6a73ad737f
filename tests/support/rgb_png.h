#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace test_support {

// A picture as red, green and blue bytes, three a pixel, row after row from the top.
struct RgbPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  bool operator==(const RgbPicture&) const = default;
  // The pixel's three bytes as one number, 0xRRGGBB.
  std::uint32_t at(int x, int y) const {
    const std::size_t i = 3 * static_cast<std::size_t>(y * width + x);
    return static_cast<std::uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
  }
};

// A PNG file read back with libpng's own reader; nothing when it cannot be read.
inline std::optional<RgbPicture> read_rgb_png(const std::filesystem::path& name) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!::png_image_begin_read_from_file(&image, name.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  RgbPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!::png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
    return std::nullopt;
  }
  return picture;
}

}  // namespace test_support
