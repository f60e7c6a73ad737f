#include "tarvelo/viewmesh/viewmesh.h"

#include <optional>
#include <vector>

#include "common/screens/prompts.h"
#include "tarvelo/mesh/tarvelo_messages.h"
#include "tarvelo/viewmesh/viewmesh_drawing.h"
#include "tarvelo/viewmesh/viewmesh_help.h"
#include "tarvelo/viewmesh/viewmesh_labels.h"
#include "tarvelo/viewmesh/viewmesh_projection.h"
#include "tarvelo/viewmesh/viewmesh_view.h"

namespace tarvelo {
namespace {

using platform::display::GraphicsMode;
using platform::display::GraphicsScreen;

// The node records of every member's ends, in member order; none, after its message, at the
// first fault. Every beginning is looked up before any end.
std::optional<std::vector<MemberNodes>> member_nodes(common::ProgramFrame& frame,
                                                     const MeshRecords& mesh) {
  std::vector<MemberNodes> members(mesh.members.records().size());
  for (int pass = 0; pass < 2; ++pass) {
    const common::FieldTriple& field = pass == 0 ? member_field::kBegin : member_field::kEnd;
    int number = 0;
    for (MemberNodes& member : members) {
      ++number;
      int found = find_node(mesh.nodes, common::field_number(mesh.members.record(number), field));
      if (found == 0) {
        frame.messages().status_line(message::kViewNodeNotInFile, number);
        return std::nullopt;
      }
      (pass == 0 ? member.begin : member.end) = found;
    }
  }
  int number = 0;
  for (const MemberNodes& member : members) {
    ++number;
    NodePosition b = node_position(mesh.nodes.record(member.begin));
    NodePosition e = node_position(mesh.nodes.record(member.end));
    if (b.x == e.x && b.y == e.y && b.z == e.z) {
      frame.messages().status_line(message::kViewZeroLength, number);
      return std::nullopt;
    }
  }
  return members;
}

// One use of the viewer on the graphics screen, from the first drawing to Esc.
class Viewer {
 public:
  Viewer(platform::Pc& pc, const MeshRecords& mesh, std::vector<MemberNodes> members,
         const ViewerMode& mode)
      : pc_(pc),
        screen_(pc.display.graphics()),
        mesh_(mesh),
        members_(std::move(members)),
        box_(mesh_box(mesh)),
        label_snap_(mode.label_snap) {}

  void run() {
    markers_.prepare(screen_);
    redraw();
    status_line();
    for (;;) {
      switch (apply_view_key(view_, pc_.keyboard.wait_key())) {
        case ViewAction::node_labels:
          label_all_nodes(screen_, mesh_, projection_, view_.Xshift, view_.Yshift, label_snap_);
          continue;
        case ViewAction::vertical_marker:
          markers_.move_vertical(
              screen_,
              screen_column(projection_, (view_.Xshift - drawn_xshift_) * box_.shift_unit));
          break;
        case ViewAction::horizontal_marker:
          markers_.move_horizontal(
              screen_, screen_row(projection_, (view_.Yshift - drawn_yshift_) * box_.shift_unit));
          break;
        case ViewAction::redraw:
          redraw();
          break;
        case ViewAction::status_line:
          break;
        case ViewAction::leave:
          return;
      }
      status_line();
    }
  }

 private:
  void redraw() {
    projection_ = fix_projection(view_, box_, screen_.mode());
    draw_members(screen_, mesh_, members_, box_, projection_, view_.Xshift, view_.Yshift);
    markers_.forget();
    drawn_xshift_ = view_.Xshift;
    drawn_yshift_ = view_.Yshift;
  }

  void status_line() {
    const GraphicsMode& mode = screen_.mode();
    if (mode.text_rows == 43) screen_.fill_background(0, mode.ymax - 5, mode.xmax, mode.ymax);
    screen_.locate(mode.text_rows, 1);
    screen_.print(status_text(view_));
  }

  platform::Pc& pc_;
  GraphicsScreen& screen_;
  const MeshRecords& mesh_;
  std::vector<MemberNodes> members_;
  MeshBox box_;
  bool label_snap_;
  ViewState view_;
  Projection projection_;
  ShiftMarkers markers_;
  float drawn_xshift_ = 0;
  float drawn_yshift_ = 0;
};

// The 80 x 25 text screen again, cleared as a change of mode leaves it.
void restore_text_screen(platform::Pc& pc) {
  pc.display.leave_graphics();
  pc.screen.clear();
}

}  // namespace

void view_mesh(common::ProgramFrame& frame, const MeshRecords& mesh, const ViewerMode& mode) {
  const GraphicsMode* graphics = platform::display::graphics_mode(mode.mode);
  if (graphics == nullptr) return;
  platform::Pc& pc = frame.pc();
  pc.display.prepare_graphics();
  pc.screen.clear();
  common::fast_print(pc, 10, 30, "Checking data.");
  std::optional<std::vector<MemberNodes>> members = member_nodes(frame, mesh);
  if (!members) {
    restore_text_screen(pc);
    return;
  }
  show_angle_definitions(pc);
  show_viewer_instructions(pc);
  pc.display.enter_graphics(*graphics);
  Viewer(pc, mesh, std::move(*members), mode).run();
  restore_text_screen(pc);
}

}  // namespace tarvelo
