#pragma once

#include "picture/node_labels.h"
#include "platform/display/graphics_screen.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tarvelo/viewmesh/viewmesh_projection.h"

namespace tarvelo {

using picture::draw_glyph_label;
using picture::label_cell;
using picture::TextCell;

// Every node record's number at its place in the picture (picture::label_all_nodes).
void label_all_nodes(platform::display::GraphicsScreen& screen, const MeshRecords& mesh,
                     const Projection& projection, float xshift, float yshift, bool label_snap);

}  // namespace tarvelo
