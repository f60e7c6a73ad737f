#include "picture/supports.h"

#include <cmath>

#include "picture/arrows.h"
#include "picture/clipping.h"

namespace picture {
namespace {

// Below this share of its length the normal points at the viewer.
constexpr double kEndOn = 0.2;

// The normal's picture as a unit step in shown pixels: across, and down the screen.
struct Step {
  double across, down;
};

Step shown_step(const Projection& p, Vector normal) {
  // The screen mapping scales u and v alike in shown pixels; rows grow downward.
  const double u = normal.x * p.cos_long - normal.z * p.sin_long;
  const double v =
      -normal.x * p.sin_long * p.sin_lat + normal.y * p.cos_lat - normal.z * p.cos_long * p.sin_lat;
  const double length = std::hypot(u, v);
  if (length < kEndOn) return {0, -1};
  return {u / length, -v / length};
}

// Draws between points given in shown pixels from the node, along s (toward the node from the
// ground) and t (across it).
class Mark {
 public:
  Mark(platform::display::GraphicsScreen& screen, ScreenPoint node, Step s, Pen pen)
      : screen_(screen), node_(node), s_(s), pen_(pen) {}
  // along s, across t
  void line(double s1, double t1, double s2, double t2) {
    clipped_line(screen_, at(s1, t1), at(s2, t2), pen_);
  }

 private:
  ScreenPoint at(double along, double across) const {
    // t is s turned a quarter, so that the two make a right-handed pair on the screen.
    const double t_across = -s_.down, t_down = s_.across;
    return shown_offset(screen_.mode(), node_, along * s_.across + across * t_across,
                        along * s_.down + across * t_down);
  }
  platform::display::GraphicsScreen& screen_;
  ScreenPoint node_;
  Step s_;
  Pen pen_;
};

void triangle(Mark& mark) {
  mark.line(0, 0, -kMarkHeight, kMarkHalfWidth);
  mark.line(0, 0, -kMarkHeight, -kMarkHalfWidth);
  mark.line(-kMarkHeight, -kMarkHalfWidth, -kMarkHeight, kMarkHalfWidth);
}

void draw_mark(Mark& mark, SupportKind kind) {
  switch (kind) {
    case SupportKind::fixed: {
      mark.line(0, -kGroundHalfWidth, 0, kGroundHalfWidth);
      constexpr int kHatches = 4;
      for (int k = 0; k < kHatches; ++k) {
        const double t = -kGroundHalfWidth + k * 2 * kGroundHalfWidth / (kHatches - 1);
        mark.line(0, t, -kHatchLength, t - kHatchLength);
      }
      return;
    }
    case SupportKind::pin:
      triangle(mark);
      return;
    case SupportKind::roller: {
      triangle(mark);
      const double line = -kMarkHeight - kRollerGap;
      mark.line(line, -kMarkHalfWidth, line, kMarkHalfWidth);
      return;
    }
    case SupportKind::turning:
      mark.line(kSquareHalf, -kSquareHalf, kSquareHalf, kSquareHalf);
      mark.line(-kSquareHalf, -kSquareHalf, -kSquareHalf, kSquareHalf);
      mark.line(-kSquareHalf, -kSquareHalf, kSquareHalf, -kSquareHalf);
      mark.line(-kSquareHalf, kSquareHalf, kSquareHalf, kSquareHalf);
      return;
    case SupportKind::none:
      return;
  }
}

}  // namespace

SupportKind support_kind(const Held& held) {
  const int movements = held[0] + held[1] + held[2];
  const int rotations = held[3] + held[4] + held[5];
  if (movements == 3) return rotations == 3 ? SupportKind::fixed : SupportKind::pin;
  if (movements > 0) return SupportKind::roller;
  return rotations > 0 ? SupportKind::turning : SupportKind::none;
}

std::optional<Vector> ground_normal(const Held& held) {
  switch (support_kind(held)) {
    case SupportKind::fixed:
    case SupportKind::pin:
      return Vector{0, 1, 0};
    case SupportKind::roller:
      if (held[1]) return Vector{0, 1, 0};
      return held[0] ? Vector{1, 0, 0} : Vector{0, 0, 1};
    case SupportKind::turning:
    case SupportKind::none:
      break;
  }
  return std::nullopt;
}

void draw_supports(platform::display::GraphicsScreen& screen, const Structure& structure,
                   const Projection& projection, Shifts shifts, Pen pen) {
  for (const Node& node : structure.nodes) {
    SupportKind kind = support_kind(node.held);
    if (kind == SupportKind::none) continue;
    Step s = shown_step(projection, ground_normal(node.held).value_or(Vector{0, 1, 0}));
    Mark mark(screen, screen_point(projection, space_point(node.position), shifts), s, pen);
    draw_mark(mark, kind);
  }
}

}  // namespace picture
