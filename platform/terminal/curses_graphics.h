#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/graphics_screen.h"
#include "platform/terminal/device_attributes.h"
#include "platform/terminal/glyphs.h"
#include "platform/terminal/sixel_image.h"

namespace platform::terminal {

// Shows the graphics screen in the terminal: as braille and text through ncurses, scaled to
// the whole terminal, which sends only the cells that changed; or, where the terminal shows
// sixel graphics and says how large its cells are, as a sixel image of what the monitor
// showed, text and all, as large as the terminal holds it, sending again only the rows of
// cells that changed.
class CursesGraphics {
 public:
  CursesGraphics();

  // What the terminal said it shows; braille until it said sixel.
  void set_answers(const GraphicsAnswers& answers);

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
  std::optional<PixelSize> cell_pixels() const;
  void present_braille(const display::GraphicsScreen& screen, bool whole);
  // False when the terminal has no room for an image.
  bool present_sixel(const display::GraphicsScreen& screen, PixelSize cell, bool whole);

  Glyphs glyphs_;
  bool sixel_ = false;
  std::optional<PixelSize> largest_image_;
  std::optional<Shown> shown_;
  std::optional<SixelPlace> sent_place_;  // where the last sixel image went, and what it was
  ScaledPicture sent_picture_;
};

// Bytes straight to the terminal, past ncurses.
void write_to_terminal(std::string_view bytes);

// A line of the front end's own over the bottom row of whatever the terminal shows.
void show_bottom_notice(std::string_view text);

}  // namespace platform::terminal
