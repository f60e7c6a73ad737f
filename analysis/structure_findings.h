#pragma once

#include <vector>

#include "analysis/frame_model.h"
#include "analysis/structure_study.h"
#include "jobcheck/finding.h"

namespace analysis {

// The study in the job check's words, each at the line of its node's record: the ways the
// structure can move freely ("the structure can move freely at node 7 in z") as faults, and
// the rotations held at 0 as notes.
std::vector<jobcheck::Finding> study_findings(const FrameModel& model, const StructureStudy& study,
                                              const std::string& mesh_file);

// A case's node loads whose moments turn a rotation the analysis holds at 0: nothing would
// carry them.
std::vector<jobcheck::Finding> unheld_moment_findings(const FrameModel& model,
                                                      const StructureStudy& study,
                                                      const LoadCase& load_case,
                                                      const std::string& load_file);

}  // namespace analysis
