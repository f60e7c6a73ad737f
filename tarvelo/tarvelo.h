#pragma once

#include "common/launch_block.h"
#include "common/program_frame.h"
#include "common/record_kind.h"
#include "picture/viewer_mode.h"
#include "tarvelo/bandwidth/mesh_resequencing.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tarvelo/mesh/node_lists.h"
#include "tarvelo/mesh/tarvelo_traits.h"

namespace tarvelo {

// TARVELO: the nodes and members of a job's structure.
class Tarvelo : public common::Program, public MeshResequencing {
 public:
  explicit Tarvelo(platform::Pc& pc);

  common::ProgramFrame& frame() override { return frame_; }
  void choose_graphics() override;
  void set_up_record_kinds() override;
  void read_data_file() override;
  void start_new_job() override;
  void main_menu() override;

  platform::Pc& dialog_pc() override { return frame_.pc(); }
  const MeshRecords& mesh() const override { return mesh_; }
  NodeList& write_order() override { return write_order_; }
  void write_and_read_back() override;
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
  picture::ViewerMode viewer_mode_;
};

}  // namespace tarvelo
