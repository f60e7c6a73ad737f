#include "tarvelo/tarvelo.h"

#include "common/control.h"
#include "common/screens/editing_pass.h"
#include "common/screens/prompts.h"
#include "tarvelo/bandwidth/bandwidth_dialog.h"
#include "tarvelo/mesh/mesh_checks.h"
#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/mesh_reports.h"
#include "tarvelo/reorder/reorder_dialog.h"
#include "tarvelo/viewmesh/viewmesh.h"

namespace tarvelo {

Tarvelo::Tarvelo(platform::Pc& pc) : frame_(pc, tarvelo_traits()) {
  fill_identity(write_order_, kNodeLimit);
}

void Tarvelo::choose_graphics() {
  viewer_mode_ = picture::choose_viewer_mode(frame_.option_digit(), frame_.pc().display.probe());
}

void Tarvelo::set_up_record_kinds() {
  node_tables_ = common::make_service_tables(node_kind().fields);
  member_tables_ = common::make_service_tables(member_kind().fields);
}

void Tarvelo::read_data_file() {
  read_mesh_file(frame_, mesh_);
}

void Tarvelo::start_new_job() {
  mesh_.nodes.clear();
  mesh_.members.clear();
}

void Tarvelo::write_mesh() {
  // A new order holds for this one write, however the write ends.
  NodeList order = write_order_;
  fill_identity(write_order_, kNodeLimit);
  write_mesh_file(frame_, mesh_, order);
}

void Tarvelo::write_and_read_back() {
  write_mesh();
  reread_mesh();
}

void Tarvelo::reread_mesh() {
  platform::Pc& pc = frame_.pc();
  pc.screen.clear();
  common::fast_print(pc, 15, 25, "Wait - Reading " + frame_.data_file_name() + " from Disk");
  read_mesh_file(frame_, mesh_);
  frame_.messages().tell_fit_notices();
}

void Tarvelo::draw_main_menu() {
  platform::Pc& pc = frame_.pc();
  pc.screen.clear();
  common::fast_print(pc, 2, 30, "TARVELO  Main Menu");
  common::fast_print(pc, 4, 21, "1) Edit NODE records");
  common::fast_print(pc, 7, 21, "4) Print all NODE records");
  common::fast_print(pc, 10, 21, "5) Edit MEMBER records");
  common::fast_print(pc, 13, 21, "8) Print all MEMBER records");
  common::fast_print(pc, 16, 21, "9) FILE ALL records to disk  (do OFTEN!)");
  common::fast_print(pc, 17, 21, "0) END TARVELO - transfer to VOLMERIK Main Menu");
  common::fast_print(pc, 19, 21, "m) Minimize node bandwidth");
  common::fast_print(pc, 20, 21, "v) ViewMesh - GRAPHICS of structure");
  common::fast_print(pc, 21, 21, "r) Reorder nodes for the smallest bandwidth");
  common::fast_print(pc, 23, 8, "Option Number? ");
}

void Tarvelo::main_menu() {
  draw_main_menu();
  platform::Key key = frame_.pc().keyboard.wait_key();
  switch (key.code) {
    case '1':
      edit_nodes();
      return;
    case '4':
      print_nodes(frame_, mesh_.nodes);
      return;
    case '9':
      file_records();
      return;
    case '5':
      edit_members();
      return;
    case '8':
      print_members(frame_, mesh_.members);
      return;
    case '0':
      if (frame_.finish_dialog()) throw common::EndProgram{};
      return;
    default:
      break;
  }
  if (key.folded() == 'M') minimize_bandwidth();
  if (key.folded() == 'V') view_mesh();
  if (key.folded() == 'R') reorder_nodes();
}

void Tarvelo::edit_nodes() {
  common::run_editing_pass(frame_.pc(), mesh_.nodes, node_tables_);
  check_nodes(frame_, mesh_.nodes);
}

void Tarvelo::edit_members() {
  common::run_editing_pass(frame_.pc(), mesh_.members, member_tables_);
  check_members(frame_, mesh_);
}

void Tarvelo::file_records() {
  fill_identity(write_order_, mesh_.nodes.count());
  write_mesh();
}

void Tarvelo::minimize_bandwidth() {
  run_bandwidth_dialog(*this);
}

void Tarvelo::reorder_nodes() {
  run_reorder_dialog(*this, viewer_mode_.mode);
}

void Tarvelo::view_mesh() {
  tarvelo::view_mesh(frame_, mesh_, viewer_mode_);
}

}  // namespace tarvelo
