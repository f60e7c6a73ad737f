#pragma once

#include <optional>
#include <vector>

namespace platform::terminal {

// A caption that wants to stand centred on a cell of the terminal, in cells from 0.
struct CaptionWish {
  int row = 0, column = 0;
  int length = 1;
};

struct CaptionPlace {
  int row = 0, column = 0;  // its first cell
};

// Places the captions in order, each centred on the cell it wants if that leaves a blank
// between it and every caption placed before; else at the nearest place that does, a row
// counting as two columns, as terminal cells are about twice as high as wide. Captions keep
// inside the terminal and off its blocked row (the status line's); one with no free place
// near its cell gets none.
std::vector<std::optional<CaptionPlace>> place_captions(const std::vector<CaptionWish>& wishes,
                                                        int columns, int rows, int blocked_row);

}  // namespace platform::terminal
