#include "tarvelo/viewmesh/viewmesh_drawing.h"

#include <cmath>
#include <utility>

namespace tarvelo {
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

void clipped_line(GraphicsScreen& screen, ScreenPoint p1, ScreenPoint p2) {
  const float xmax = static_cast<float>(screen.mode().xmax);
  const float ymax = static_cast<float>(screen.mode().ymax);
  if (!finite(p1) || !finite(p2)) return;
  int c2 = outcode(p2, xmax, ymax);
  for (int pass = 0; pass < kMostPasses; ++pass) {
    int c1 = outcode(p1, xmax, ymax);
    if ((c1 & c2) != 0) return;
    if (c1 == 0 && c2 == 0) {
      screen.line(p1.column, p1.row, p2.column, p2.row);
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

float fixity_gap(float diagonal, float member_length) {
  return (diagonal / 100 * 5) / (2 * member_length);
}

void draw_members(GraphicsScreen& screen, const MeshRecords& mesh,
                  const std::vector<MemberNodes>& members, const MeshBox& box,
                  const Projection& projection, float xshift, float yshift) {
  screen.clear();
  int number = 0;
  for (const MemberNodes& nodes : members) {
    const common::RecordLine& member = mesh.members.record(++number);
    SpacePoint begin = node_point(mesh.nodes.record(nodes.begin));
    SpacePoint end = node_point(mesh.nodes.record(nodes.end));
    PlanePoint b = project(projection, begin);
    PlanePoint e = project(projection, end);
    float dx = end.x - begin.x, dy = end.y - begin.y, dz = end.z - begin.z;
    float g = fixity_gap(box.diagonal, std::sqrt(dx * dx + dy * dy + dz * dz));
    PlanePoint drawn_begin = b, drawn_end = e;
    if (common::field_number(member, member_field::kBeginFixity) <= 0) {
      drawn_begin = {b.u + (e.u - b.u) * g, b.v + (e.v - b.v) * g};
    }
    if (common::field_number(member, member_field::kEndFixity) <= 0) {
      drawn_end = {e.u + (b.u - e.u) * g, e.v + (b.v - e.v) * g};
    }
    clipped_line(screen, to_screen(projection, drawn_begin, xshift, yshift),
                 to_screen(projection, drawn_end, xshift, yshift));
  }
}

void ShiftMarkers::prepare(GraphicsScreen& screen) {
  const int xmax = screen.mode().xmax, ymax = screen.mode().ymax;
  screen.line(0, 0, xmax, 0);
  horizontal_ = screen.get_image(0, 0, xmax, 0);
  screen.clear();
  screen.rectangle(0, 0, 1, ymax);
  vertical_ = screen.get_image(0, 0, 1, ymax);
  screen.clear();
  forget();
}

void ShiftMarkers::move_vertical(GraphicsScreen& screen, float column) {
  const float last = static_cast<float>(screen.mode().xmax - 1);
  if (column_ >= 0 && column_ <= last) screen.put_xor(vertical_, static_cast<int>(column_), 0);
  if (column >= 0 && column <= last) screen.put_xor(vertical_, static_cast<int>(column), 0);
  column_ = column;
}

void ShiftMarkers::move_horizontal(GraphicsScreen& screen, float row) {
  const float last = static_cast<float>(screen.mode().ymax - 14);
  if (row_ >= 0 && row_ <= last) screen.put_xor(horizontal_, 0, static_cast<int>(row_));
  if (row >= 0 && row <= last) screen.put_xor(horizontal_, 0, static_cast<int>(row));
  row_ = row;
}

}  // namespace tarvelo
