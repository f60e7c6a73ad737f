#pragma once

#include <vector>

#include "jobcheck/finding.h"
#include "jobcheck/job_files.h"

namespace jobcheck {

// Loads against the mesh, in the order of the load file: a node load on a node number the
// mesh has no node record for, and a member load on a member (beginning and end node) the
// mesh does not have, saying so when the mesh has it the other way round. Loads that
// BRISKAN's own check finds no node or no member in are left to it.
std::vector<Finding> load_findings(const MeshReading& mesh, const LoadReading& loads);

// How many node and member loads the cases hold.
int load_count(const briskan::LoadCaseSet& cases);

}  // namespace jobcheck
