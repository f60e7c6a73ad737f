#pragma once

#include "picture/projection.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tarvelo/viewmesh/viewmesh_view.h"

namespace tarvelo {

// ViewMesh's projection is the pictures' own.
using MeshBox = picture::StructureBox;
using picture::fix_projection;
using picture::PlanePoint;
using picture::project;
using picture::Projection;
using picture::screen_column;
using picture::screen_row;
using picture::ScreenPoint;
using picture::SpacePoint;
using picture::to_screen;

// The box of every node record.
MeshBox mesh_box(const MeshRecords& mesh);

}  // namespace tarvelo
