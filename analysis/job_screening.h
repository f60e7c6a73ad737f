#pragma once

#include <vector>

#include "jobcheck/finding.h"
#include "jobcheck/job_files.h"

namespace analysis {

// What the job check finds that keeps a solve from meaning anything, in the check's own
// words and places, and what the readers noted on the way.
struct Screening {
  std::vector<jobcheck::Finding> reasons;  // faults, and files that cannot be read
  std::vector<jobcheck::Finding> notes;

  bool clear() const { return reasons.empty(); }
  // A file is missing or cannot be read.
  bool unreadable() const;
  void add(const Screening& other);
  // Each finding where it belongs: a note to the notes, anything else to the reasons.
  void take(const std::vector<jobcheck::Finding>& findings);
};

// The structure: the mesh and property files as read; node numbers that are 0 or used
// twice; members that join no two nodes of the mesh, have zero length or a type without a
// property record; and for the types the members use, a property record named twice or a
// Young's modulus, shear modulus or area of 0, or any value but the density below 0.
Screening screen_structure(const jobcheck::JobReadings& job);

// The loads, once the structure is clear: the load file as read; loads that name node 0, no
// two nodes, a direction code that is none of the nine, or a node or member the mesh does
// not have.
Screening screen_loads(const jobcheck::JobReadings& job);

}  // namespace analysis
