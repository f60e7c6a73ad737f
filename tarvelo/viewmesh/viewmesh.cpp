#include "tarvelo/viewmesh/viewmesh.h"

#include "common/screens/prompts.h"
#include "picture/picture_viewer.h"
#include "picture/wire_frame.h"
#include "tarvelo/mesh/mesh_structure.h"
#include "tarvelo/mesh/tarvelo_messages.h"
#include "tarvelo/viewmesh/viewmesh_help.h"

namespace tarvelo {
namespace {

// Whether every member's ends have node records, every beginning looked up before any end,
// and no member is of zero length; false, after its message, at the first fault.
bool members_drawable(common::ProgramFrame& frame, const picture::Structure& structure) {
  for (int pass = 0; pass < 3; ++pass) {
    int number = 0;
    for (const picture::Bar& bar : structure.members) {
      ++number;
      bool fault = pass == 0 ? bar.begin < 0 : pass == 1 ? bar.end < 0 : !structure.has_length(bar);
      if (fault) {
        frame.messages().status_line(
            pass < 2 ? message::kViewNodeNotInFile : message::kViewZeroLength, number);
        return false;
      }
    }
  }
  return true;
}

// The members as lines, nothing more.
class WireFrame : public picture::Drawing {
 public:
  explicit WireFrame(const picture::Structure& structure) : structure_(structure) {}
  void draw(platform::display::GraphicsScreen& screen, const picture::StructureBox& box,
            const picture::Projection& projection, picture::Shifts shifts) override {
    picture::draw_members(screen, structure_, box, projection, shifts,
                          {screen.mode().foreground, picture::kSolid});
  }

 private:
  const picture::Structure& structure_;
};

// The 80 x 25 text screen again, cleared as a change of mode leaves it.
void restore_text_screen(platform::Pc& pc) {
  pc.display.leave_graphics();
  pc.screen.clear();
}

}  // namespace

void view_mesh(common::ProgramFrame& frame, const MeshRecords& mesh,
               const picture::ViewerMode& mode) {
  if (platform::display::graphics_mode(mode.mode) == nullptr) return;
  platform::Pc& pc = frame.pc();
  pc.display.prepare_graphics();
  pc.screen.clear();
  common::fast_print(pc, 10, 30, "Checking data.");
  const picture::Structure structure = mesh_structure(mesh);
  if (!members_drawable(frame, structure)) {
    restore_text_screen(pc);
    return;
  }
  show_angle_definitions(pc);
  show_viewer_instructions(pc);
  WireFrame wire_frame(structure);
  picture::show_picture(pc, mode, structure, wire_frame);
}

}  // namespace tarvelo
