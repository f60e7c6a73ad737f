#pragma once

#include <vector>

#include "jobcheck/finding.h"
#include "jobcheck/job_files.h"

namespace jobcheck {

// Member types against property records: each type name the members use that no property
// record has, once, at its first member and with the others that use it; and, as notes, the
// property records no member uses. Blank names are the programs' own checks' concern.
std::vector<Finding> type_findings(const MeshReading& mesh, const PropertyReading& properties);

}  // namespace jobcheck
