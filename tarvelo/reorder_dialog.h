#pragma once

namespace tarvelo {

class Tarvelo;

// The main menu's "r": the order of the smallest node bandwidth the candidate methods and the
// exact search find within the time limit, the node adjacency before and after it, and, when
// it is better than the order as it stands and the user wants it, the mesh file written in
// that order and read back. Esc stops the search with the best order found so far.
void run_reorder_dialog(Tarvelo& program);

}  // namespace tarvelo
