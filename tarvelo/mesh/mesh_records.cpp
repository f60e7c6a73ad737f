#include "tarvelo/mesh/mesh_records.h"

#include "common/writing/joined_fields.h"

namespace tarvelo {

const common::RecordKind& node_kind() {
  static const common::RecordKind kind{
      {node_field::kNumber, node_field::kX, node_field::kY, node_field::kZ,
       node_field::kRestraints[0], node_field::kRestraints[1], node_field::kRestraints[2],
       node_field::kRestraints[3], node_field::kRestraints[4], node_field::kRestraints[5]},
      {"      Node             node            node Movement",
       "     Number     ____Coordinates____   lateral rotation",
       "                x        y        z    x y z   x y z",
       "      ###  +####.## +####.## +####.##  # # #   # # #"}};
  return kind;
}

const common::RecordKind& member_kind() {
  static const common::RecordKind kind{
      {member_field::kBegin, member_field::kEnd, member_field::kBeginFixity,
       member_field::kEndFixity, member_field::kRoll, member_field::kType},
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
  std::string text;
  common::append_joined_fields(text, line, kind.fields);
  return text;
}

double node_number(const common::RecordLine& node) {
  return common::field_number(node, node_field::kNumber);
}

int find_node(const common::RecordList& nodes, double number) {
  for (int n = 1; n <= nodes.count(); ++n) {
    if (node_number(nodes.record(n)) == number) return n;
  }
  return 0;
}

NodePosition node_position(const common::RecordLine& node) {
  return NodePosition{common::field_number(node, node_field::kX),
                      common::field_number(node, node_field::kY),
                      common::field_number(node, node_field::kZ)};
}

}  // namespace tarvelo
