#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/graphics_mode.h"

namespace platform::display {

// A rectangle of pixels copied from the screen.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // colours, row after row
};

// The graphics screen of one mode: a colour per pixel, and the text written at character
// cells, which the front ends show as text. Coordinates count from 0 (pixels) and from 1
// (text rows and columns); what falls outside the screen is not drawn.
class GraphicsScreen {
 public:
  static constexpr int kTextColumns = 80;
  // The 640 x 200 screen as its memory holds it: even rows in the first 8192 bytes, odd rows
  // in the second, 80 bytes a row, the leftmost pixel in the highest bit.
  static constexpr std::size_t kBitmapSize = 16384;

  // A screen of mode 2 until a program sets another.
  GraphicsScreen();

  // A new mode clears the screen.
  void set_mode(const GraphicsMode& mode);
  const GraphicsMode& mode() const { return *mode_; }
  int width() const { return mode_->width; }
  int height() const { return mode_->height; }

  void clear();
  // End points are rounded to whole pixels.
  void line(double x1, double y1, double x2, double y2);
  // A line in a colour, through the pattern: its bits, the highest first and over and over
  // again, one for each pixel from the first end; where a bit is clear the pixel stays as it
  // was (0xFFFF draws every pixel, as line() does in the foreground colour).
  void line(double x1, double y1, double x2, double y2, std::uint8_t colour, std::uint16_t pattern);
  void rectangle(int x1, int y1, int x2, int y2);
  // In colour 0; text whose cell the rectangle touches goes with it.
  void fill_background(int x1, int y1, int x2, int y2);
  Image get_image(int x1, int y1, int x2, int y2) const;
  void put_xor(const Image& image, int x, int y);

  // The text cursor: characters go into consecutive cells; at column 80 the next row begins.
  void locate(int row, int column);
  void print(std::string_view text);
  // The code-page-437 byte written at a cell, kNoText where none was: text is opaque, so a
  // blank written hides the picture under it.
  static constexpr std::uint8_t kNoText = 0;
  std::uint8_t text_cell(int row, int column) const;
  // A row of text cells, blanks where none was written.
  std::string text_row(int row) const;
  // The cells that hold text, in pixels: the top of a row.
  int row_top(int row) const { return (row - 1) * mode_->cell_height; }

  // Text that names a point of the picture, drawn there into the pixels, or written into
  // the text cells that the box covers (in_cells). A front end that shows
  // the picture too coarsely for either shows the text itself at the point instead. Captions
  // go with the next clear, and with a background fill over them.
  struct Caption {
    std::string text;
    int x = 0, y = 0;                              // the point, in pixels
    int left = 0, top = 0, right = 0, bottom = 0;  // the pixels of the drawing
    bool in_cells = false;
    // Whether the drawing meets the box x1..x2, y1..y2.
    bool meets(int x1, int y1, int x2, int y2) const {
      return left <= x2 && right >= x1 && top <= y2 && bottom >= y1;
    }
  };
  void add_caption(Caption caption);
  const std::vector<Caption>& captions() const { return captions_; }
  // Whether the pixel, or the text cell, belongs to a caption's drawing.
  bool in_caption_pixels(int x, int y) const;
  bool in_caption_cells(int row, int column) const;

  std::uint8_t pixel(int x, int y) const;
  void set_pixel(int x, int y, std::uint8_t colour);
  // Every pixel of the screen, row after row.
  const std::vector<std::uint8_t>& pixels() const;

  // Mode 2 only: a byte of the screen memory, read or written as the memory would be.
  static std::size_t bitmap_offset(int x, int y);
  std::uint8_t bitmap_byte(std::size_t offset) const;
  void set_bitmap_byte(std::size_t offset, std::uint8_t value);

  // Counts every change, so a front end knows when to present the screen again.
  std::uint64_t version() const { return version_; }

 private:
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
  void plot(int x, int y, std::uint8_t colour) {
    if (!inside(x, y)) return;
    if (pixels_.empty()) make_pixels();
    pixels_[static_cast<std::size_t>(y * width() + x)] = colour;
  }
  void make_pixels() const;
  std::size_t cell_index(int row, int column) const {
    return static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1));
  }

  const GraphicsMode* mode_;
  // Made when they are first drawn or looked at, all 0 until then: a PC that never shows a
  // picture (a program's start, the job check) clears no screen of pixels.
  mutable std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> text_;  // text rows x 80 code-page-437 bytes, or kNoText
  std::vector<Caption> captions_;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  std::uint64_t version_ = 0;
};

}  // namespace platform::display
