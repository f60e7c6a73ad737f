#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/display/graphics_screen.h"
#include "platform/terminal/glyphs.h"

namespace platform::terminal {

// Shows the graphics screen in the ncurses screen as braille and text, scaled to the whole
// terminal. ncurses sends only the cells that changed since the last picture.
class CursesGraphics {
 public:
  CursesGraphics();

  // Draws the picture when the screen, the terminal's size or its contents (a refit blanks
  // them) changed since the last one.
  void present(const display::GraphicsScreen& screen, std::uint64_t refits);
  // The next picture is drawn whole.
  void forget() { shown_.reset(); }

 private:
  struct Shown {
    std::uint64_t version, refits;
    int columns, rows;
    bool operator==(const Shown&) const = default;
  };
  double cell_aspect() const;

  Glyphs glyphs_;
  std::optional<Shown> shown_;
};

// A line of the front end's own over the bottom row of whatever the terminal shows.
void show_bottom_notice(std::string_view text);

}  // namespace platform::terminal
