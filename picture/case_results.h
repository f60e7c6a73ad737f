#pragma once

#include <vector>

#include "picture/vector.h"

namespace picture {

// What a solved case does along a member, at points evenly spaced from its beginning (the
// first) to its end (the last), in global axes: the displacement of the member's axis, and
// the bending moment as the vector x x M, which points to the side in tension and is as long
// as the moment.
struct MemberCurve {
  std::vector<Vector> displacement;
  std::vector<Vector> bending;
};

// One solved case as a picture shows it: a curve for each member of the structure, in its
// order (none for a member the picture does not draw).
struct CaseResults {
  int number = 1;  // the case's number, from 1
  std::vector<MemberCurve> members;
};

}  // namespace picture
