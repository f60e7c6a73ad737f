#pragma once

#include "picture/case_loads.h"
#include "picture/projection.h"
#include "picture/structure.h"
#include "platform/display/graphics_screen.h"

namespace picture {

// The largest of each kind of load is drawn as long as the box's diagonal over its part.
inline constexpr double kForcePart = 8;
inline constexpr double kMomentPart = 10;
inline constexpr double kMemberLoadPart = 12;
// A band's arrows stand the diagonal over this apart, or as near as divides the member into
// whole steps, 2 to 20 of them.
inline constexpr double kBandStepPart = 20;

// The largest size of each kind in a case: of a force, a moment and a member load's
// intensity, each a component or an end's value; 0 where the case has none.
struct LoadSizes {
  double force = 0, moment = 0, member_load = 0;
};
LoadSizes load_sizes(const CaseLoads& loads);

// The number of steps of a member's band: its length over the diagonal's kBandStepPart,
// rounded.
int band_steps(double member_length, double diagonal);

// The loads of a case at their places: each node force and moment component as an arrow of
// its axis, a force's head at its node (one head), a moment's tail at it (two heads, by the
// right-hand rule); each member load as a band of arrows along the member, one at each end
// and at every step between, their heads on the member and their tails joined by a line, each
// as long as the intensity there. The largest of each kind is the diagonal over its part.
// The bands come first, the node loads over them.
void draw_case_loads(platform::display::GraphicsScreen& screen, const Structure& structure,
                     const StructureBox& box, const Projection& projection, Shifts shifts,
                     const CaseLoads& loads);

}  // namespace picture
