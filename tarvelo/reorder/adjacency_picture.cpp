#include "tarvelo/reorder/adjacency_picture.h"

#include <algorithm>

namespace tarvelo {
namespace {

using platform::display::GraphicsMode;
using platform::display::GraphicsScreen;
using platform::display::pixel_aspect;

constexpr int kMarginCells = 2;
constexpr int kGapCells = 4;

PictureSquare square(const GraphicsMode& mode, int which) {
  const int top = 2 * mode.cell_height;
  const int room = (mode.text_rows - 4) * mode.cell_height;
  int width = (mode.width - (2 * kMarginCells + kGapCells) * mode.cell_width) / 2;
  int height = static_cast<int>(width * pixel_aspect(mode));
  if (height > room) {
    height = room;
    width = static_cast<int>(height / pixel_aspect(mode));
  }
  const int gap = kGapCells * mode.cell_width;
  const int left = (mode.width - 2 * width - gap) / 2 + which * (width + gap);
  return {left, top + (room - height) / 2, width, height};
}

// The pixels of place p of n along a side of the square.
int first_pixel(int p, int n, int length) {
  return p * length / n;
}
int last_pixel(int p, int n, int length) {
  return std::max(first_pixel(p, n, length), (p + 1) * length / n - 1);
}

void dot(GraphicsScreen& screen, const PictureSquare& at, int n, int row, int column) {
  int x1 = first_pixel(column, n, at.width), x2 = last_pixel(column, n, at.width);
  int y1 = first_pixel(row, n, at.height), y2 = last_pixel(row, n, at.height);
  // Large cells keep a blank rim, so that neighbouring dots stay apart.
  if (x2 - x1 >= 2) ++x1, --x2;
  if (y2 - y1 >= 2) ++y1, --y2;
  for (int y = y1; y <= y2; ++y) screen.line(at.left + x1, at.top + y, at.left + x2, at.top + y);
}

// The line through the middle of the places row - column = offset (or the mirror of it).
void band_edge(GraphicsScreen& screen, const PictureSquare& at, int n, int offset, bool above) {
  auto middle = [n](int p, int length) { return (2.0 * p + 1) * length / (2.0 * n); };
  int first = 0, last = n - 1 - offset;
  double x1 = middle(above ? first + offset : first, at.width);
  double y1 = middle(above ? first : first + offset, at.height);
  double x2 = middle(above ? last + offset : last, at.width);
  double y2 = middle(above ? last : last + offset, at.height);
  screen.line(at.left + x1, at.top + y1, at.left + x2, at.top + y2);
}

void draw_view(GraphicsScreen& screen, const PictureSquare& at, const AdjacencyView& view) {
  const NodeGraph& graph = *view.graph;
  const int n = std::max(graph.node_count, 1);
  screen.rectangle(at.left - 1, at.top - 1, at.left + at.width, at.top + at.height);
  for (int p = 0; p < graph.node_count; ++p) dot(screen, at, n, p, p);
  for (auto [a, b] : graph.edges) {
    dot(screen, at, n, a, b);
    dot(screen, at, n, b, a);
  }
  if (view.bandwidth + 1 < n) {
    band_edge(screen, at, n, view.bandwidth + 1, true);
    band_edge(screen, at, n, view.bandwidth + 1, false);
  }
  const GraphicsMode& mode = screen.mode();
  int column = at.left / mode.cell_width + 1;
  screen.locate(1, std::clamp(column, 1, GraphicsScreen::kTextColumns));
  screen.print(view.caption);
}

}  // namespace

PictureSquare left_square(const GraphicsMode& mode) {
  return square(mode, 0);
}

PictureSquare right_square(const GraphicsMode& mode) {
  return square(mode, 1);
}

void draw_adjacency(GraphicsScreen& screen, const AdjacencyView& before,
                    const AdjacencyView& after) {
  draw_view(screen, left_square(screen.mode()), before);
  draw_view(screen, right_square(screen.mode()), after);
}

}  // namespace tarvelo
