#include "briskan/load_viewer.h"

#include <string>

#include "briskan/load_pictures.h"
#include "common/error_handler.h"
#include "common/screens/prompts.h"
#include "picture/case_pictures.h"
#include "picture/picture_viewer.h"
#include "platform/failure.h"
#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/tarvelo_traits.h"

namespace briskan {
namespace {

constexpr int kMessageRow = 10, kMessageColumn = 10;

// Why the picture cannot be drawn, until a key.
void tell(platform::Pc& pc, const std::string& first, const std::string& second) {
  pc.screen.clear();
  common::fast_print(pc, kMessageRow, kMessageColumn, first);
  common::fast_print(pc, kMessageRow + 2, kMessageColumn, second);
  common::fast_print(pc, common::kStatusRow, 1, " Press any key to continue...");
  pc.keyboard.wait_key();
}

// The mesh file read by TARVELO's reader; none, after the screen has said why, when it is
// missing, cannot be read or holds no node.
std::optional<tarvelo::MeshRecords> read_mesh(common::ProgramFrame& frame) {
  platform::Pc& pc = frame.pc();
  common::ProgramFrame mesh_frame(pc, tarvelo::tarvelo_traits());
  mesh_frame.start_up(frame.block());
  mesh_frame.errors().run_unattended();
  const std::string& name = mesh_frame.data_file_name();
  pc.screen.clear();
  common::fast_print(pc, 15, 25, "Wait - Reading " + name + " from Disk");
  tarvelo::MeshRecords mesh;
  try {
    tarvelo::read_mesh_file(mesh_frame, mesh);
  } catch (const common::UnattendedFailure& failed) {
    if (failed.code == platform::failure::kFileNotFound) {
      tell(pc, "The loads cannot be shown: " + name + " is missing.",
           "Their structure comes from the job's mesh file, which TARVELO writes.");
    } else {
      tell(pc, "The loads cannot be shown: " + name + " cannot be read:",
           std::string(platform::failure_words(failed.code)) + " (failure " +
               std::to_string(failed.code) + " at step " + std::to_string(failed.step) + ").");
    }
    return std::nullopt;
  }
  if (mesh.nodes.empty()) {
    tell(pc, "The loads cannot be shown: " + name + " holds no node.",
         "Their structure comes from the job's mesh file, which TARVELO writes.");
    return std::nullopt;
  }
  return mesh;
}

}  // namespace

void view_loads(common::ProgramFrame& frame, const LoadCaseSet& cases,
                std::optional<picture::ViewerMode>& mode) {
  platform::Pc& pc = frame.pc();
  if (!mode) mode = picture::choose_viewer_mode(frame.option_digit(), pc.display.probe());
  if (platform::display::graphics_mode(mode->mode) == nullptr) return;
  pc.display.prepare_graphics();
  std::optional<tarvelo::MeshRecords> mesh = read_mesh(frame);
  if (!mesh) return;
  picture::LoadsPicture drawing =
      loads_picture(cases, *mesh, static_cast<std::size_t>(cases.current() - 1));
  picture::show_picture(pc, *mode, drawing.structure(), drawing);
}

}  // namespace briskan
