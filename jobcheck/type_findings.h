#pragma once

#include <vector>

#include "jobcheck/finding.h"
#include "jobcheck/job_files.h"

namespace jobcheck {

// Member types against property records: each type name the members use that no property
// record has, once, at its first member and with the others that use it; and, as notes, the
// property records no member uses. Blank names are the programs' own checks' concern.
std::vector<Finding> type_findings(const MeshReading& mesh, const PropertyReading& properties);

// Records in a job whose mesh file is missing, at the first record: nothing they name can be
// in the job. what: "property record".
Finding without_mesh(const FileReading& file, const std::string& mesh_name, int records,
                     std::string_view what);

}  // namespace jobcheck
