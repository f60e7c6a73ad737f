#pragma once

namespace tarvelo {

class MeshResequencing;

// The main menu's "r": the order of the smallest node bandwidth the candidate methods and the
// exact search find within its work, the node adjacency before and after it, and, when
// it is better than the order as it stands and the user wants it, the mesh file written in
// that order and read back. Esc stops the search with the best order found so far. The
// picture is drawn in the graphics mode chosen at start-up; mode 0 draws none.
void run_reorder_dialog(MeshResequencing& program, int graphics_mode);

}  // namespace tarvelo
