#pragma once

#include "common/launch_block.h"
#include "common/program_frame.h"
#include "common/record_kind.h"
#include "tarvelo/bandwidth.h"
#include "tarvelo/mesh_records.h"
#include "tarvelo/viewmesh_mode.h"

namespace tarvelo {

// What makes TARVELO itself in the frame the programs share: its name, banner, data file
// letters, messages and the texts of its error handler.
const common::ProgramTraits& tarvelo_traits();

// TARVELO: the nodes and members of a job's structure.
class Tarvelo : public common::Program {
 public:
  explicit Tarvelo(platform::Pc& pc);

  common::ProgramFrame& frame() override { return frame_; }
  void choose_graphics() override;
  void set_up_record_kinds() override;
  void read_data_file() override;
  void start_new_job() override;
  void main_menu() override;

  const MeshRecords& mesh() const { return mesh_; }
  const ViewerMode& viewer_mode() const { return viewer_mode_; }

  // For each place of the mesh file, the node line written there: the identity, but for the
  // order a resequencing sets for the write that follows it.
  NodeList& write_order() { return write_order_; }
  // Writes the mesh file in the write order, which is then the identity again.
  void write_mesh();
  // Reads the mesh file again as at start-up, so that the node lines take the file's order.
  void reread_mesh();

 private:
  void draw_main_menu();
  void edit_nodes();
  void edit_members();
  void file_records();
  void minimize_bandwidth();
  void reorder_nodes();
  void view_mesh();

  common::ProgramFrame frame_;
  MeshRecords mesh_;
  NodeList write_order_{};
  common::ServiceTables node_tables_;
  common::ServiceTables member_tables_;
  ViewerMode viewer_mode_;
};

}  // namespace tarvelo
