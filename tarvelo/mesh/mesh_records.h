#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/file_layout.h"
#include "common/record_kind.h"
#include "common/record_line.h"
#include "common/record_list.h"

namespace tarvelo {

inline constexpr int kNodeLimit = 128;
inline constexpr int kMemberLimit = 256;

// Each field of the two kinds by name, for whatever reads it.
namespace node_field {
inline constexpr common::FieldTriple kNumber{common::FieldKind::whole, 3, 7, true};
inline constexpr common::FieldTriple kX{common::FieldKind::real, 8, 12};
inline constexpr common::FieldTriple kY{common::FieldKind::real, 8, 21};
inline constexpr common::FieldTriple kZ{common::FieldKind::real, 8, 30};
// The six movement restraints: lateral x y z, rotation x y z.
inline constexpr std::array<common::FieldTriple, 6> kRestraints{{
    {common::FieldKind::flag, 1, 40},
    {common::FieldKind::flag, 1, 42},
    {common::FieldKind::flag, 1, 44},
    {common::FieldKind::flag, 1, 48},
    {common::FieldKind::flag, 1, 50},
    {common::FieldKind::flag, 1, 52},
}};
}  // namespace node_field

namespace member_field {
inline constexpr common::FieldTriple kBegin{common::FieldKind::whole, 3, 7, true};
inline constexpr common::FieldTriple kEnd{common::FieldKind::whole, 3, 11, true};
inline constexpr common::FieldTriple kBeginFixity{common::FieldKind::whole, 1, 18};
inline constexpr common::FieldTriple kEndFixity{common::FieldKind::whole, 1, 23};
inline constexpr common::FieldTriple kRoll{common::FieldKind::real, 6, 28};
inline constexpr common::FieldTriple kType{common::FieldKind::text, 9, 37};
}  // namespace member_field

// A node: its number, x, y and z, and six movement restraints (lateral x y z, rotation x y z).
const common::RecordKind& node_kind();
// A member: beginning and end node, the end fixity at each end, the roll angle and the type.
const common::RecordKind& member_kind();

// Where the fields stand in a mesh file line: the fields of the record line, each as wide as
// there, joined by single blanks.
const common::FileLayout& node_file_layout();
const common::FileLayout& member_file_layout();

// A record line as its mesh file line.
std::string mesh_file_line(const common::RecordLine& line, const common::RecordKind& kind);

// The node and member records as the program holds them for the whole run.
struct MeshRecords {
  common::RecordList nodes{node_kind(), kNodeLimit};
  common::RecordList members{member_kind(), kMemberLimit};
};

// A node record's number field read as a number.
double node_number(const common::RecordLine& node);
// The first node record, in list order, that carries the number; 0 when none does.
int find_node(const common::RecordList& nodes, double number);

struct NodePosition {
  double x, y, z;
};
// A node record's x, y and z fields read as numbers.
NodePosition node_position(const common::RecordLine& node);

}  // namespace tarvelo
