#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/graphics_screen.h"
#include "platform/terminal/glyphs.h"

namespace platform::terminal {

// Shows the graphics screen in the terminal: as braille and text through ncurses, scaled to
// the whole terminal, which sends only the cells that changed; or, where the terminal shows
// sixel graphics and says how large its cells are, as a sixel image at full resolution with
// the screen's text over it.
class CursesGraphics {
 public:
  explicit CursesGraphics(bool sixel);

  // Draws the picture when the screen, the terminal's size or its contents (a refit blanks
  // them) changed since the last one.
  void present(const display::GraphicsScreen& screen, std::uint64_t refits);
  // The next picture is drawn whole; a sixel image is wiped off the terminal, which ncurses
  // believes blank there.
  void forget();

 private:
  struct Shown {
    std::uint64_t version, refits;
    int columns, rows;
    bool operator==(const Shown&) const = default;
  };
  struct CellPixels {
    int width, height;
  };
  std::optional<CellPixels> cell_pixels() const;
  void present_braille(const display::GraphicsScreen& screen, bool whole);
  void present_sixel(const display::GraphicsScreen& screen, CellPixels cell, bool whole);

  Glyphs glyphs_;
  bool sixel_;
  std::optional<Shown> shown_;
  std::vector<std::uint8_t> sent_pixels_;  // what the last sixel image showed
  std::vector<std::uint8_t> sent_text_;
};

// A line of the front end's own over the bottom row of whatever the terminal shows.
void show_bottom_notice(std::string_view text);

}  // namespace platform::terminal
