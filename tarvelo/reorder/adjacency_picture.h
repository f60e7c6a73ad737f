#pragma once

#include <string>

#include "platform/display/graphics_screen.h"
#include "tarvelo/reorder/node_graph.h"

namespace tarvelo {

// One side of the picture: the nodes as they stand and the bandwidth they give.
struct AdjacencyView {
  const NodeGraph* graph;
  int bandwidth;
  std::string caption;
};

// Where a square of the picture stands on the screen, in pixels.
struct PictureSquare {
  int left = 0, top = 0, width = 0, height = 0;
};

// The two squares side by side, each as square on the monitor as the mode's pixels allow,
// with a text row above them and two below left free.
PictureSquare left_square(const platform::display::GraphicsMode& mode);
PictureSquare right_square(const platform::display::GraphicsMode& mode);

// The node adjacency as a numerical analyst draws a matrix: row i, column j of a square
// holds a dot when a member joins the nodes at places i and j, or i is j; two lines mark the
// edges of the band, one place outside it. Each view's caption stands above its square.
void draw_adjacency(platform::display::GraphicsScreen& screen, const AdjacencyView& before,
                    const AdjacencyView& after);

}  // namespace tarvelo
