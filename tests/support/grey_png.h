#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace test_support {

// A picture as grey pixels, one byte a pixel, row after row from the top.
struct GreyPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> grey;
  // Whether the pixel is brighter than mid-grey.
  bool lit(int x, int y) const { return grey[static_cast<std::size_t>(y * width + x)] > 128; }
};

// A PNG file read back with libpng's own reader, as grey; nothing when it cannot be read.
inline std::optional<GreyPicture> read_grey_png(const std::filesystem::path& name) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!::png_image_begin_read_from_file(&image, name.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_GRAY;
  GreyPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.grey.resize(PNG_IMAGE_SIZE(image));
  if (!::png_image_finish_read(&image, nullptr, picture.grey.data(), 0, nullptr)) {
    return std::nullopt;
  }
  return picture;
}

}  // namespace test_support
