#include "tests/support/viewmesh_records.h"

#include "tarvelo/mesh/mesh_structure.h"

namespace tarvelo {

MeshBox mesh_box(const MeshRecords& mesh) {
  return picture::structure_box(mesh_structure(mesh));
}

void draw_members(platform::display::GraphicsScreen& screen, const MeshRecords& mesh,
                  const std::vector<MemberNodes>& members, const MeshBox& box,
                  const Projection& projection, float xshift, float yshift) {
  picture::Structure structure = mesh_structure(mesh);
  structure.members.resize(members.size());
  for (std::size_t j = 0; j < members.size(); ++j) {
    structure.members[j].begin = members[j].begin - 1;
    structure.members[j].end = members[j].end - 1;
  }
  screen.clear();
  picture::draw_members(screen, structure, box, projection, {xshift, yshift},
                        {screen.mode().foreground, picture::kSolid});
}

void label_all_nodes(platform::display::GraphicsScreen& screen, const MeshRecords& mesh,
                     const Projection& projection, float xshift, float yshift, bool label_snap) {
  picture::label_all_nodes(screen, mesh_structure(mesh), projection, {xshift, yshift}, label_snap);
}

}  // namespace tarvelo
