#include "platform/display/graphics_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace platform::display {
namespace {

// Far beyond any screen, near enough that a line is walked pixel by pixel in good time.
constexpr double kFarthest = 32768;

int whole_pixel(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(value, -kFarthest, kFarthest)));
}

constexpr int kBitmapBank = 8192;
constexpr int kBitmapRowBytes = 80;

}  // namespace

GraphicsScreen::GraphicsScreen() {
  set_mode(*graphics_mode(2));
}

void GraphicsScreen::set_mode(const GraphicsMode& mode) {
  mode_ = &mode;
  pixels_.clear();
  text_.assign(static_cast<std::size_t>(mode.text_rows * kTextColumns), kNoText);
  captions_.clear();
  cursor_row_ = 1;
  cursor_column_ = 1;
  ++version_;
}

void GraphicsScreen::clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  std::fill(text_.begin(), text_.end(), kNoText);
  captions_.clear();
  cursor_row_ = 1;
  cursor_column_ = 1;
  ++version_;
}

void GraphicsScreen::line(double x1, double y1, double x2, double y2) {
  line(x1, y1, x2, y2, mode_->foreground, 0xFFFF);
}

void GraphicsScreen::line(double x1, double y1, double x2, double y2, std::uint8_t colour,
                          std::uint16_t pattern) {
  int x = whole_pixel(x1), y = whole_pixel(y1);
  const int end_x = whole_pixel(x2), end_y = whole_pixel(y2);
  const int dx = std::abs(end_x - x), dy = -std::abs(end_y - y);
  const int step_x = x < end_x ? 1 : -1, step_y = y < end_y ? 1 : -1;
  int error = dx + dy;
  for (int step = 0;; ++step) {
    if ((pattern >> (15 - step % 16)) & 1) plot(x, y, colour);
    if (x == end_x && y == end_y) break;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y += step_y;
    }
  }
  ++version_;
}

void GraphicsScreen::rectangle(int x1, int y1, int x2, int y2) {
  line(x1, y1, x2, y1);
  line(x1, y2, x2, y2);
  line(x1, y1, x1, y2);
  line(x2, y1, x2, y2);
}

void GraphicsScreen::fill_background(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int y = std::max(y1, 0); y <= std::min(y2, height() - 1); ++y) {
    for (int x = std::max(x1, 0); x <= std::min(x2, width() - 1); ++x) plot(x, y, 0);
  }
  const int cell_width = mode_->cell_width, cell_height = mode_->cell_height;
  for (int row = 1; row <= mode_->text_rows; ++row) {
    int top = row_top(row);
    if (top > y2 || top + cell_height - 1 < y1) continue;
    for (int column = 1; column <= kTextColumns; ++column) {
      int left = (column - 1) * cell_width;
      if (left > x2 || left + cell_width - 1 < x1) continue;
      text_[cell_index(row, column)] = kNoText;
    }
  }
  std::erase_if(captions_, [&](const Caption& caption) { return caption.meets(x1, y1, x2, y2); });
  ++version_;
}

Image GraphicsScreen::get_image(int x1, int y1, int x2, int y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Image image{x2 - x1 + 1, y2 - y1 + 1, {}};
  image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) image.pixels.push_back(pixel(x, y));
  }
  return image;
}

void GraphicsScreen::put_xor(const Image& image, int x, int y) {
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      int at_x = x + column, at_y = y + row;
      if (!inside(at_x, at_y)) continue;
      std::uint8_t colour = image.pixels[static_cast<std::size_t>(row * image.width + column)];
      plot(at_x, at_y, static_cast<std::uint8_t>(pixel(at_x, at_y) ^ colour));
    }
  }
  ++version_;
}

void GraphicsScreen::locate(int row, int column) {
  cursor_row_ = std::clamp(row, 1, mode_->text_rows);
  cursor_column_ = std::clamp(column, 1, kTextColumns);
}

void GraphicsScreen::print(std::string_view text) {
  for (char c : text) {
    if (cursor_row_ > mode_->text_rows) break;
    text_[cell_index(cursor_row_, cursor_column_)] = static_cast<std::uint8_t>(c);
    if (++cursor_column_ > kTextColumns) {
      cursor_column_ = 1;
      ++cursor_row_;
    }
  }
  if (cursor_row_ > mode_->text_rows) cursor_row_ = mode_->text_rows;
  if (!text.empty()) ++version_;
}

std::uint8_t GraphicsScreen::text_cell(int row, int column) const {
  if (row < 1 || row > mode_->text_rows || column < 1 || column > kTextColumns) return kNoText;
  return text_[cell_index(row, column)];
}

std::string GraphicsScreen::text_row(int row) const {
  std::string text;
  for (int column = 1; column <= kTextColumns; ++column) {
    std::uint8_t cell = text_cell(row, column);
    text.push_back(cell == kNoText ? ' ' : static_cast<char>(cell));
  }
  return text;
}

void GraphicsScreen::add_caption(Caption caption) {
  captions_.push_back(std::move(caption));
  ++version_;
}

bool GraphicsScreen::in_caption_pixels(int x, int y) const {
  return std::any_of(captions_.begin(), captions_.end(), [&](const Caption& caption) {
    return !caption.in_cells && caption.meets(x, y, x, y);
  });
}

bool GraphicsScreen::in_caption_cells(int row, int column) const {
  const int x = (column - 1) * mode_->cell_width, y = row_top(row);
  return std::any_of(captions_.begin(), captions_.end(), [&](const Caption& caption) {
    return caption.in_cells && caption.meets(x, y, x, y);
  });
}

std::uint8_t GraphicsScreen::pixel(int x, int y) const {
  if (!inside(x, y) || pixels_.empty()) return 0;
  return pixels_[static_cast<std::size_t>(y * width() + x)];
}

const std::vector<std::uint8_t>& GraphicsScreen::pixels() const {
  if (pixels_.empty()) make_pixels();
  return pixels_;
}

void GraphicsScreen::make_pixels() const {
  pixels_.assign(static_cast<std::size_t>(width() * height()), 0);
}

void GraphicsScreen::set_pixel(int x, int y, std::uint8_t colour) {
  plot(x, y, colour);
  ++version_;
}

std::size_t GraphicsScreen::bitmap_offset(int x, int y) {
  return static_cast<std::size_t>((y % 2) * kBitmapBank + (y / 2) * kBitmapRowBytes + x / 8);
}

std::uint8_t GraphicsScreen::bitmap_byte(std::size_t offset) const {
  if (mode_->number != 2) throw std::logic_error("the bitmap belongs to the 640 x 200 screen");
  int in_bank = static_cast<int>(offset % kBitmapBank);
  int y = 2 * (in_bank / kBitmapRowBytes) + static_cast<int>(offset / kBitmapBank);
  int x = 8 * (in_bank % kBitmapRowBytes);
  std::uint8_t value = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (pixel(x + bit, y) != 0) value = static_cast<std::uint8_t>(value | (0x80 >> bit));
  }
  return value;
}

void GraphicsScreen::set_bitmap_byte(std::size_t offset, std::uint8_t value) {
  if (mode_->number != 2) throw std::logic_error("the bitmap belongs to the 640 x 200 screen");
  if (offset >= kBitmapSize) return;
  int in_bank = static_cast<int>(offset % kBitmapBank);
  int y = 2 * (in_bank / kBitmapRowBytes) + static_cast<int>(offset / kBitmapBank);
  int x = 8 * (in_bank % kBitmapRowBytes);
  // The bytes after each bank's 100 rows are memory the screen does not show.
  if (y >= height()) return;
  for (int bit = 0; bit < 8; ++bit) plot(x + bit, y, (value & (0x80 >> bit)) != 0 ? 1 : 0);
  ++version_;
}

}  // namespace platform::display
