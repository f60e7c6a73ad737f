#pragma once

#include <vector>

#include "picture/case_results.h"
#include "picture/projection.h"
#include "picture/structure.h"
#include "platform/display/graphics_screen.h"

namespace picture {

// The largest displacement, and the largest bending moment, is drawn as long as the box's
// diagonal over its part.
inline constexpr double kDeflectionPart = 10;
inline constexpr double kBendingPart = 10;

// The largest length of the vectors along all the members' curves; 0 for none.
double largest_displacement(const CaseResults& results);
double largest_bending(const CaseResults& results);

// The points of a member's curve in space: the member's points moved by the values times the
// scale.
std::vector<Vector> curve_points(const Structure& structure, const Bar& bar,
                                 const std::vector<Vector>& values, double scale);

// The deflected shape: each member as a line through its points moved by the displacements,
// the largest drawn as the diagonal over kDeflectionPart. The scale it was drawn at; 0 when
// nothing moved, and then nothing is drawn.
double draw_deflected_shape(platform::display::GraphicsScreen& screen, const Structure& structure,
                            const StructureBox& box, const Projection& projection, Shifts shifts,
                            const CaseResults& results);

// The bending-moment diagram on the tension side of each member: a line through its points
// moved by x x M, and the ordinates at its ends, the largest the diagonal over kBendingPart.
// The scale it was drawn at; 0 when no member bends.
double draw_bending_moments(platform::display::GraphicsScreen& screen, const Structure& structure,
                            const StructureBox& box, const Projection& projection, Shifts shifts,
                            const CaseResults& results);

}  // namespace picture
