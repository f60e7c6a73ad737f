#include "tarvelo/mesh_records.h"

#include "common/joined_fields.h"

namespace tarvelo {
namespace {

using common::FieldKind;
using common::FieldTriple;

FieldTriple flag(int column) {
  return FieldTriple{FieldKind::flag, 1, column};
}

}  // namespace

const common::RecordKind& node_kind() {
  static const common::RecordKind kind{
      {node_field::kNumber, node_field::kX, node_field::kY, node_field::kZ, flag(40), flag(42),
       flag(44), flag(48), flag(50), flag(52)},
      {"      Node             node            node Movement",
       "     Number     ____Coordinates____   lateral rotation",
       "                x        y        z    x y z   x y z",
       "      ###  +####.## +####.## +####.##  # # #   # # #"}};
  return kind;
}

const common::RecordKind& member_kind() {
  static const common::RecordKind kind{
      {member_field::kBegin, member_field::kEnd, FieldTriple{FieldKind::whole, 1, 18},
       FieldTriple{FieldKind::whole, 1, 23}, FieldTriple{FieldKind::real, 6, 28},
       member_field::kType},
      {"      Member   end Fixity  member    Member", "       Nodes     factor     Roll      Type",
       "      beg-end   beg  end   Angle", "      ###-###    #    #    ###.##   ---------"}};
  return kind;
}

const common::FileLayout& node_file_layout() {
  static const common::FileLayout layout = common::joined_by_blanks(node_kind().fields);
  return layout;
}

const common::FileLayout& member_file_layout() {
  static const common::FileLayout layout = common::joined_by_blanks(member_kind().fields);
  return layout;
}

std::string mesh_file_line(const common::RecordLine& line, const common::RecordKind& kind) {
  return common::joined_fields(line, kind.fields);
}

double field_value(const common::RecordLine& line, const common::FieldTriple& field) {
  return common::field_number(line, field.column, field.width);
}

double node_number(const MeshRecords& mesh, int n) {
  return field_value(mesh.node_lines[static_cast<std::size_t>(n)], node_field::kNumber);
}

int find_node(const MeshRecords& mesh, double number) {
  for (int n = 1; n <= mesh.node_count; ++n) {
    if (node_number(mesh, n) == number) return n;
  }
  return 0;
}

NodePosition node_position(const MeshRecords& mesh, int n) {
  const common::RecordLine& line = mesh.node_lines[static_cast<std::size_t>(n)];
  return NodePosition{field_value(line, node_field::kX), field_value(line, node_field::kY),
                      field_value(line, node_field::kZ)};
}

}  // namespace tarvelo
