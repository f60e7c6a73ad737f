#pragma once

#include <optional>

#include "briskan/load_cases.h"
#include "common/program_frame.h"
#include "picture/viewer_mode.h"

namespace briskan {

// "v": the loads of the cases as they stand in memory, on the structure of the job's mesh
// file, the current case first; the picture's keys choose another. The mesh file is read by
// TARVELO's own reader in a frame of its traits whose error handler runs unattended, so that
// a mesh file that is missing or cannot be read is said on the screen and nothing else
// happens. The graphics mode is chosen as TARVELO chooses it, when first needed; without
// one, nothing.
void view_loads(common::ProgramFrame& frame, const LoadCaseSet& cases,
                std::optional<picture::ViewerMode>& mode);

}  // namespace briskan
