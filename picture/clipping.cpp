#include "picture/clipping.h"

#include <cmath>
#include <utility>

namespace picture {
namespace {

using platform::display::GraphicsScreen;

constexpr int kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8;
// Each pass moves an end onto a border it was beyond; four passes reach every corner.
constexpr int kMostPasses = 8;

int outcode(ScreenPoint p, float xmax, float ymax) {
  int code = 0;
  if (p.column < 0) {
    code |= kLeft;
  } else if (p.column > xmax) {
    code |= kRight;
  }
  if (p.row < 0) {
    code |= kAbove;
  } else if (p.row > ymax) {
    code |= kBelow;
  }
  return code;
}

bool finite(ScreenPoint p) {
  return std::isfinite(p.column) && std::isfinite(p.row);
}

ScreenPoint onto_border(ScreenPoint p1, ScreenPoint p2, int code, float xmax, float ymax) {
  if (code & kBelow) {
    return {p1.column + (p2.column - p1.column) * (ymax - p1.row) / (p2.row - p1.row), ymax};
  }
  if (code & kAbove) {
    return {p1.column + (p2.column - p1.column) * (0 - p1.row) / (p2.row - p1.row), 0};
  }
  if (code & kRight) {
    return {xmax, p1.row + (p2.row - p1.row) * (xmax - p1.column) / (p2.column - p1.column)};
  }
  return {0, p1.row + (p2.row - p1.row) * (0 - p1.column) / (p2.column - p1.column)};
}

}  // namespace

void clipped_line(GraphicsScreen& screen, ScreenPoint p1, ScreenPoint p2, Pen pen) {
  const float xmax = static_cast<float>(screen.mode().xmax);
  const float ymax = static_cast<float>(screen.mode().ymax);
  if (!finite(p1) || !finite(p2)) return;
  int c2 = outcode(p2, xmax, ymax);
  for (int pass = 0; pass < kMostPasses; ++pass) {
    int c1 = outcode(p1, xmax, ymax);
    if ((c1 & c2) != 0) return;
    if (c1 == 0 && c2 == 0) {
      screen.line(p1.column, p1.row, p2.column, p2.row, pen.colour, pen.pattern);
      return;
    }
    if (c1 == 0) {
      std::swap(p1, p2);
      std::swap(c1, c2);
    }
    p1 = onto_border(p1, p2, c1, xmax, ymax);
    if (!finite(p1)) return;
  }
}

}  // namespace picture
