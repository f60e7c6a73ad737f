#include "picture/result_drawing.h"

#include <algorithm>

#include "picture/clipping.h"
#include "picture/ink.h"

namespace picture {
namespace {

using Values = std::vector<Vector> MemberCurve::*;

double largest(const CaseResults& results, Values values) {
  double size = 0;
  for (const MemberCurve& curve : results.members) {
    for (const Vector& value : curve.*values) size = std::max(size, value.norm());
  }
  return size;
}

// Each member's curve of those values, the largest drawn as the diagonal over the part; the
// ordinates at the ends too where asked. The scale; 0 for no values but 0.
double draw_curves(platform::display::GraphicsScreen& screen, const Structure& structure,
                   const StructureBox& box, const Projection& projection, Shifts shifts,
                   const CaseResults& results, Values values, double part, Ink ink,
                   bool ordinates) {
  const double size = largest(results, values);
  if (!(size > 0)) return 0;
  const double scale = box.diagonal / part / size;
  const Pen drawn = pen(screen.mode(), ink);
  auto at = [&](const Vector& point) {
    return screen_point(projection, space_point(point), shifts);
  };
  for (std::size_t m = 0; m < results.members.size() && m < structure.members.size(); ++m) {
    const Bar& bar = structure.members[m];
    const std::vector<Vector>& curve = results.members[m].*values;
    if (curve.empty() || !structure.has_length(bar)) continue;
    std::vector<Vector> points = curve_points(structure, bar, curve, scale);
    for (std::size_t k = 1; k < points.size(); ++k) {
      clipped_line(screen, at(points[k - 1]), at(points[k]), drawn);
    }
    if (ordinates) {
      clipped_line(screen, at(structure.position(bar.begin)), at(points.front()), drawn);
      clipped_line(screen, at(structure.position(bar.end)), at(points.back()), drawn);
    }
  }
  return scale;
}

}  // namespace

double largest_displacement(const CaseResults& results) {
  return largest(results, &MemberCurve::displacement);
}

double largest_bending(const CaseResults& results) {
  return largest(results, &MemberCurve::bending);
}

std::vector<Vector> curve_points(const Structure& structure, const Bar& bar,
                                 const std::vector<Vector>& values, double scale) {
  const Vector begin = structure.position(bar.begin), end = structure.position(bar.end);
  std::vector<Vector> points;
  const std::size_t last = values.size() > 1 ? values.size() - 1 : 1;
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double along = static_cast<double>(k) / static_cast<double>(last);
    points.push_back(begin + along * (end - begin) + scale * values[k]);
  }
  return points;
}

double draw_deflected_shape(platform::display::GraphicsScreen& screen, const Structure& structure,
                            const StructureBox& box, const Projection& projection, Shifts shifts,
                            const CaseResults& results) {
  return draw_curves(screen, structure, box, projection, shifts, results,
                     &MemberCurve::displacement, kDeflectionPart, Ink::deflected, false);
}

double draw_bending_moments(platform::display::GraphicsScreen& screen, const Structure& structure,
                            const StructureBox& box, const Projection& projection, Shifts shifts,
                            const CaseResults& results) {
  return draw_curves(screen, structure, box, projection, shifts, results, &MemberCurve::bending,
                     kBendingPart, Ink::bending, true);
}

}  // namespace picture
