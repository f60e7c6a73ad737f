#pragma once

#include "common/program_frame.h"
#include "picture/viewer_mode.h"
#include "tarvelo/mesh/mesh_records.h"

namespace tarvelo {

// ViewMesh: checks that every member's nodes exist and that no member has zero length, shows
// the two help screens, then draws the structure as a wire-frame that the user turns, shifts
// and zooms until Esc. Nothing of the records changes. Without a graphics mode, nothing.
void view_mesh(common::ProgramFrame& frame, const MeshRecords& mesh,
               const picture::ViewerMode& mode);

}  // namespace tarvelo
