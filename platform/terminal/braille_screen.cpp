/*
 * Composes one terminal's worth of characters from the graphics screen, in layers that overwrite
 * each other. The picture goes down first inside its centred frame, then the captions, then the
 * status line across the bottom row. Captions are scaled from pixels to cells and handed to
 * place_captions, which settles collisions before anything is written. Nothing here touches the
 * terminal: the caller gets a plain grid.
 */
#include "platform/terminal/braille_screen.h"

#include <optional>

#include "platform/terminal/braille_picture.h"
#include "platform/terminal/caption_places.h"

namespace platform::terminal {
namespace {

// Clips at both sides, so a text may start left of column 0; the row is not checked and must lie
// inside the grid.
void put_text(TerminalCells& terminal, int row, int column, std::string_view text, Glyphs glyphs) {
  for (char c : text) {
    if (column >= terminal.columns) return;
    if (column >= 0) {
      terminal.cells[static_cast<std::size_t>(row * terminal.columns + column)] =
          glyph(static_cast<std::uint8_t>(c), glyphs);
    }
    ++column;
  }
}

void place_captions_of(const display::GraphicsScreen& screen, const PictureFrame& frame,
                       TerminalCells& terminal, Glyphs glyphs) {
  const std::vector<display::GraphicsScreen::Caption>& captions = screen.captions();
  std::vector<CaptionWish> wishes;
  for (const display::GraphicsScreen::Caption& caption : captions) {
    // Integer scaling picks the cell holding the point: with 24 frame rows for 200 pixel rows, y =
    // 100 gives row 12 of the frame.
    wishes.push_back({frame.top + caption.y * frame.rows / screen.height(),
                      frame.left + caption.x * frame.columns / screen.width(),
                      static_cast<int>(caption.text.size())});
  }
  // The last row is barred even when the status line turns out blank.
  std::vector<std::optional<CaptionPlace>> places =
      place_captions(wishes, terminal.columns, terminal.rows, terminal.rows - 1);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    if (places[i]) put_text(terminal, places[i]->row, places[i]->column, captions[i].text, glyphs);
  }
}

}  // namespace

TerminalCells braille_screen(const display::GraphicsScreen& screen, int columns, int rows,
                             double cell_aspect, Glyphs glyphs) {
  TerminalCells terminal{columns, rows, {}};
  if (columns <= 0 || rows <= 0) return terminal;
  terminal.cells.assign(static_cast<std::size_t>(columns * rows), U' ');
  const PictureFrame frame =
      picture_frame(columns, rows, cell_aspect, display::shown_shape(screen.mode()));
  const CellPicture picture = braille_picture(screen, frame, glyphs);
  for (int row = 0; row < frame.rows; ++row) {
    for (int column = 0; column < frame.columns; ++column) {
      terminal.cells[static_cast<std::size_t>((frame.top + row) * columns + frame.left + column)] =
          picture.at(row, column);
    }
  }
  place_captions_of(screen, frame, terminal, glyphs);
  const int status_row = screen.mode().text_rows;
  std::string status = screen.text_row(status_row);
  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string
  // goes and the picture keeps its bottom row.
  status.erase(status.find_last_not_of(' ') + 1);
  if (!status.empty()) {
    for (int column = 0; column < columns; ++column) {
      terminal.cells[static_cast<std::size_t>((rows - 1) * columns + column)] = U' ';
    }
    put_text(terminal, rows - 1, 0, status, glyphs);
  }
  return terminal;
}

}  // namespace platform::terminal
